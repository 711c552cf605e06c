#include "app/app.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "app/checksum_command.h"
#include "qt_text/qt_strings.h"
#include "qt_text/qt_translations.h"
#include "window/link_opener.h"
#include "window/main_window.h"
#include "window/qt_dialogs.h"
#include "window/save_folder_memory.h"

namespace kolbenhub {

namespace {

void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

}  // namespace

void OpenNamedSaveGame(MainWindow& window, const WindowArguments& arguments) {
    if (arguments.saveGame) {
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
    DesktopLinkOpener links;
    MainWindow window({dialogs, links}, ToPath(QCoreApplication::applicationDirPath()));
    if (!window.Start()) {
        return 1;
    }
    dialogs.SetParent(&window);
    CentreOnScreen(window);
    window.show();
    OpenNamedSaveGame(window, arguments);
    if (onShown) {
        QTimer::singleShot(0, &window, [&window, onShown] { onShown(window); });
    }
    return app.exec();
}

}  // namespace kolbenhub
