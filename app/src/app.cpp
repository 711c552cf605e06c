/*
 * Brings up the window in stages: application object, Qt translations, arguments, then the editor
 * over its car list and the window over the editor. Arguments that cannot be followed, or a car
 * list that cannot be loaded, end the run before the main window is built. Opening the named save
 * game and calling onShown are queued on the event loop, which starts last.
 */
#include "app/app.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "app/car_list_command.h"
#include "app/exit_status.h"
#include "editor/car_list_loading.h"
#include "qt_text/qt_strings.h"
#include "qt_text/qt_translations.h"
#include "qt_text/user_places.h"
#include "window/link_opener.h"
#include "window/qt_dialogs.h"

namespace kolbenhub {

namespace {

void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = window.screen()) {
        // Whole frame and free screen area are used, so title bar and task bar count: an 800x600
        // frame in a free 1920x1040 area goes to (560, 220).
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

}  // namespace

std::optional<StartedEditor> StartEditor(const CarListPlaces& places, Dialogs& dialogs,
                                         LinkOpener& links) {
    std::variant<CarTable, Message> cars = LoadCarList(places);
    if (const auto* failure = std::get_if<Message>(&cars)) {
        dialogs.Inform(nullptr, *failure);
        return std::nullopt;
    }
    StartedEditor started;
    started.editor = std::make_unique<Editor>(std::move(std::get<CarTable>(cars)), SystemDisk());
    // The editor sits on the heap, so the reference given to the window stays valid when the pair
    // is moved into the returned optional.
    started.window = std::make_unique<MainWindow>(
        *started.editor, MainWindow::Services{dialogs, links, places.ownFolder});
    return started;
}

int RunEditor(const CarListPlaces& places, Dialogs& dialogs, LinkOpener& links,
              const WindowArguments& arguments, std::function<void(QWidget&)> onShown) {
    const std::optional<StartedEditor> started = StartEditor(places, dialogs, links);
    if (!started) {
        return kExitNoCarList;
    }
    MainWindow& window = *started->window;
    CentreOnScreen(window);
    window.show();
    OpenNamedSaveGame(window, arguments);
    if (onShown) {
        QTimer::singleShot(0, &window, [&window, onShown] { onShown(window); });
    }
    return QApplication::exec();
}

int RunKolbenhub(int argc, char** argv, std::function<void(QWidget&)> onShown) {
    QApplication app(argc, argv);
    LoadGermanQtTranslations(app);
    // Read after QApplication was made, which has by then taken its own options out of argc and
    // argv.
    const WindowArguments arguments = ReadWindowArguments(ProgramArguments(argc, argv));
    if (!arguments.valid) {
        return kExitTrouble;
    }
    NameProgramForSettings();
    QtDialogs dialogs;
    DesktopLinkOpener links;
    return RunEditor(CarListPlacesOfThisPlayer(), dialogs, links, arguments, std::move(onShown));
}

void OpenNamedSaveGame(MainWindow& window, const WindowArguments& arguments) {
    if (arguments.saveGame) {
        QTimer::singleShot(0, &window,
                           [&window, path = *arguments.saveGame] { window.OpenSaveGame(path); });
    }
}

}  // namespace kolbenhub
