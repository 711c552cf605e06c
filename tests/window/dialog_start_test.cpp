// Where the program's own open-file dialog starts, read from the dialog while it is open: the
// folder of the save game opened last, also in the next run, else the game's save folder,
// else the home folder.

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QTreeView>

#include "format/car_list_parser.h"
#include "format/save_layout.h"
#include "qt_text/qt_strings.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "support/save_builder.h"
#include "window/qt_dialogs.h"
#include "window/save_folder_memory.h"
#include "window/user_folders.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

namespace fs = std::filesystem;

class DialogStart : public WindowTest {
protected:
    // Shows the dialog, notes the folder it starts in, and cancels it.
    static fs::path StartedIn(QtDialogs& openDialog) {
        QString folder;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                folder = shown->directory().absolutePath();
                shown->reject();
            }
        });
        watcher.start(10);
        EXPECT_FALSE(openDialog.ChooseSaveGame(nullptr).has_value());
        return ToPath(folder);
    }

    fs::path GameFolderIn(const fs::path& prefix) const {
        return prefix / "drive_c/users/kh/My Documents/NFS Most Wanted";
    }

    TempFolder home;
    FakeHome fakeHome{home.Path()};
};

TEST_F(DialogStart, InTheFolderOfTheSaveGameOpenedLastAlsoInTheNextRun) {
    const fs::path path = saveFolder / "Spiel01";
    WriteFile(path, SampleSave().Bytes());
    QtDialogs openDialog;
    Editor editor(ParseCarList(SampleCarList()), SystemDisk());
    MainWindow shown(editor, {openDialog, links, std::nullopt});
    shown.OpenSaveGame(path);
    ASSERT_EQ(shown.findChild<QTreeView*>(QStringLiteral("carList"))->model()->rowCount(), 3);

    EXPECT_EQ(StartedIn(openDialog), saveFolder.Path());
    QtDialogs nextRun;
    EXPECT_EQ(StartedIn(nextRun), saveFolder.Path());
}

// Where nothing is remembered: the game's folder in a Wine or Proton prefix under the home
// folder, or the home folder itself. That is Linux's search; on Windows both folders are the
// system's own, which no test can fake.
class DialogStartWithoutMemory : public DialogStart {
protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "Windows' Documents and home folders are the system's, not a test's";
#endif
    }
};

TEST_F(DialogStartWithoutMemory, InTheGamesFolderOnceTheRememberedFolderIsGone) {
    const fs::path gameFolder = GameFolderIn(home / ".wine");
    fs::create_directories(gameFolder);
    const fs::path gone = saveFolder / "Weg";
    fs::create_directory(gone);
    QtDialogs openDialog;
    RememberSaveGameFolder(gone / "Spiel01");
    ASSERT_EQ(StartedIn(openDialog), gone);
    fs::remove(gone);
    EXPECT_EQ(StartedIn(openDialog), gameFolder);
}

TEST_F(DialogStartWithoutMemory, InTheGamesFolderOfTheWinePrefixTheEnvironmentNames) {
    const fs::path gameFolder = GameFolderIn(saveFolder / "nfs-wine");
    fs::create_directories(gameFolder);
    const ScopedVariable prefix("WINEPREFIX",
                                QFile::encodeName(QStringFromPath(saveFolder / "nfs-wine")));
    QtDialogs openDialog;
    EXPECT_EQ(StartedIn(openDialog), gameFolder);
}

TEST_F(DialogStartWithoutMemory, AtHomeWithoutAnythingElse) {
    QtDialogs openDialog;
    EXPECT_EQ(StartedIn(openDialog), home.Path());
}

}  // namespace
}  // namespace kolbenhub::test
