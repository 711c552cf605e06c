/*
 * Brings up the editor window and keeps it running. The command line is read before the car list,
 * so a wrong option ends the start without a dialog, while a car list that fails to load is told
 * in one. The editor, dialogs and links are declared before the window, so they are destroyed
 * after it.
 */
#include "app/app.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "app/exit_status.h"
#include "editor/car_list_loading.h"
#include "qt_text/qt_strings.h"
#include "qt_text/qt_translations.h"
#include "qt_text/user_places.h"
#include "window/link_opener.h"
#include "window/main_window.h"
#include "window/qt_dialogs.h"

namespace kolbenhub {

namespace {

void CentreOnScreen(QWidget& window) {
    // The available area leaves out task bars and docks; without a screen the window stays where
    // it is.
    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

}  // namespace

CarListPlaces CarListPlacesOfThisPlayer() {
    return {OwnDataFolder(), ToPath(QCoreApplication::applicationDirPath())};
}

void OpenNamedSaveGame(MainWindow& window, const WindowArguments& arguments) {
    if (arguments.saveGame) {
        // The event loop is not running yet, so the call waits for app.exec(); the path is copied
        // because the lambda outlives this function.
        QTimer::singleShot(0, &window,
                           [&window, path = *arguments.saveGame] { window.OpenSaveGame(path); });
    }
}

int RunKolbenhub(int argc, char** argv, std::function<void(QWidget&)> onShown) {
    QApplication app(argc, argv);
    LoadGermanQtTranslations(app);
    const WindowArguments arguments = ReadWindowArguments(QCoreApplication::arguments());
    if (!arguments.valid) {
        return kExitTrouble;
    }
    NameProgramForSettings();
    QtDialogs dialogs;
    std::variant<CarTable, Message> cars = LoadCarList(CarListPlacesOfThisPlayer());
    if (const auto* failure = std::get_if<Message>(&cars)) {
        dialogs.Inform(nullptr, *failure);
        return kExitNoCarList;
    }
    Editor editor(std::move(std::get<CarTable>(cars)), SystemDisk());
    DesktopLinkOpener links;
    MainWindow window(editor, {dialogs, links, OwnDataFolder()});
    CentreOnScreen(window);
    window.show();
    OpenNamedSaveGame(window, arguments);
    // Calling an empty function would throw.
    if (onShown) {
        QTimer::singleShot(0, &window, [&window, onShown] { onShown(window); });
    }
    return app.exec();
}

}  // namespace kolbenhub
