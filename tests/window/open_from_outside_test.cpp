// A save game opened from outside the dialog: named on the command line, or dropped onto the
// window from a file manager. Either way it opens as if the player had chosen it in the dialog.

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTreeView>
#include <QUrl>

#include "app/app.h"
#include "format/save_layout.h"
#include "qt_text/qt_strings.h"
#include "support/expected_messages.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "support/save_builder.h"
#include "window/save_folder_memory.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

namespace fs = std::filesystem;

class OpenFromOutside : public WindowTest {
protected:
    void SetUp() override {
        StartShown();
        path = saveFolder / "Spiel01";
        WriteFile(path, SampleSave().Bytes());
    }

    // The program was started with these arguments, its own name first, and runs its events.
    void StartWith(const QStringList& arguments) {
        // SetUp has already shown the window, so the arguments act on a running window, not on a
        // new process. The events are run afterwards so that anything the opening has queued is
        // done before a test looks at the result.
        OpenNamedSaveGame(*window, ReadWindowArguments(arguments));
        QCoreApplication::processEvents();
    }

    void ExpectListed() {
        EXPECT_EQ(Title(), TitleShowing(QStringLiteral("Spiel01")));
        ASSERT_EQ(List()->model()->rowCount(), 3);
        EXPECT_EQ(Cell(0, 0), QStringLiteral("Kestrel KX 20"));
        EXPECT_TRUE(Told().empty());
        EXPECT_EQ(dialog.shown, 0);
        EXPECT_EQ(RememberedSaveGameFolder(), path.parent_path());
    }

    fs::path path;
};

TEST_F(OpenFromOutside, SaveGameNamedOnTheCommandLineIsListedAtStartUp) {
    StartWith({QStringLiteral("kolbenhub"), QStringFromPath(path)});
    ExpectListed();
}

TEST_F(OpenFromOutside, CommandLinePathIsTakenFromTheFolderTheProgramStartedIn) {
    const QString started = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QStringFromPath(saveFolder.Path())));
    StartWith({QStringLiteral("kolbenhub"), QStringLiteral("Spiel01")});
    // The working folder belongs to the whole process, so it is put back before the checks, and
    // later tests don't inherit it. This must stay after StartWith, which needs the changed folder
    // to resolve the relative name.
    QDir::setCurrent(started);
    ExpectListed();
}

TEST_F(OpenFromOutside, WithoutAnArgumentNoSaveGameIsLoaded) {
    StartWith({QStringLiteral("kolbenhub")});
    EXPECT_EQ(Title(), TitleShowing(QStringLiteral("Kein Spielstand geladen")));
    EXPECT_TRUE(Told().empty());
    EXPECT_EQ(RememberedSaveGameFolder(), std::nullopt);
}

TEST_F(OpenFromOutside, DroppedSaveGameOpens) {
    ASSERT_TRUE(DropOnList({QUrl::fromLocalFile(QStringFromPath(path))}));
    ExpectListed();
}

// The save game opens once the file manager's drop has returned, never inside it.
TEST_F(OpenFromOutside, DroppedSaveGameOpensAfterTheDropHasReturned) {
    ASSERT_TRUE(DeliverDropOnList({QUrl::fromLocalFile(QStringFromPath(path))}));
    EXPECT_EQ(Title(), TitleShowing(QStringLiteral("Kein Spielstand geladen")));
    EXPECT_EQ(RememberedSaveGameFolder(), std::nullopt);

    QCoreApplication::processEvents();
    ExpectListed();
}

// A file manager that offers only to move the file deletes it once the window takes the move.
// The window refuses such a drag, and such a drop should one come all the same: nothing opens,
// and the save game stays where it is, as it was.
TEST_F(OpenFromOutside, MoveOnlyDragIsRefusedAndTheSaveGameStays) {
    // Taken before any event is sent, as the reference for the byte comparison at the end.
    const std::vector<std::uint8_t> before = ReadFile(path);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringFromPath(path))});
    // Qt delivers drag and drop events of a scrolling view to its viewport, so the events are sent
    // there and not to the list itself.
    QWidget* target = List()->viewport();
    const QPoint at = target->rect().center();
    const Qt::DropActions offered = Qt::MoveAction;

    // The events are built by hand to offer nothing but a move. A real drag refused on entering
    // would normally go no further; here the move and drop events follow regardless, so that each
    // stage has to refuse on its own.
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    EXPECT_FALSE(move.isAccepted());
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    EXPECT_FALSE(drop.isAccepted());
    QCoreApplication::processEvents();

    EXPECT_EQ(Title(), TitleShowing(QStringLiteral("Kein Spielstand geladen")));
    ASSERT_EQ(List()->model()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Kein Spielstand geladen"));
    EXPECT_TRUE(Told().empty());
    ASSERT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(ReadFile(path), before);
}

// A file manager offers to copy or to move, and proposes to move while the player holds Shift.
// The window takes a copy all the same: a move would let the file manager delete the save game.
TEST_F(OpenFromOutside, DragProposingToMoveEndsAsACopy) {
    const std::vector<std::uint8_t> before = ReadFile(path);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringFromPath(path))});
    QWidget* target = List()->viewport();
    const QPoint at = target->rect().center();
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;

    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(enter.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(target, &move);
    EXPECT_TRUE(move.isAccepted());
    EXPECT_EQ(move.dropAction(), Qt::CopyAction);
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    QCoreApplication::processEvents();

    ExpectListed();
    EXPECT_EQ(ReadFile(path), before);
}

// The same file whichever way it comes: a ".." after a symbolic link leads out of the link's
// target, as the system takes it, never back to the folder the link lies in.
class OpenFromOutsideThroughALink : public OpenFromOutside,
                                    public ::testing::WithParamInterface<bool> {};

TEST_P(OpenFromOutsideThroughALink, OpensWhatTheSystemReaches) {
    fs::create_directories(saveFolder / "tief" / "innen");
    std::error_code error;
    fs::create_directory_symlink(fs::path("tief") / "innen", saveFolder / "verweis", error);
    if (error) {
        GTEST_SKIP() << "this system makes no symbolic links here: " << error.message();
    }
    WriteFile(saveFolder / "tief" / "Spiel02", SampleSave().Bytes());
    WriteFile(saveFolder / "Spiel02", SaveBuilder().Size(100).Bytes());
    const fs::path named = saveFolder / "verweis" / ".." / "Spiel02";
    if (GetParam()) {
        ASSERT_TRUE(DropOnList({QUrl::fromLocalFile(QStringFromPath(named))}));
    } else {
        StartWith({QStringLiteral("kolbenhub"), QStringFromPath(named)});
    }
    EXPECT_TRUE(Told().empty()) << Told().front().text;
    EXPECT_EQ(List()->model()->rowCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(Window, OpenFromOutsideThroughALink, ::testing::Bool(),
                         [](const auto& info) {
                             return std::string(info.param ? "Drop" : "CommandLine");
                         });

#ifndef _WIN32
// A file manager names a file whose name is no UTF-8 by its bytes, percent-encoded.
TEST_F(OpenFromOutside, DroppedFileWhoseNameIsNoUtf8Opens) {
    WriteFile(saveFolder / fs::path(std::string("Spiel\xE9")), SampleSave().Bytes());
    const QByteArray folderUrl =
        QUrl::fromLocalFile(QStringFromPath(saveFolder.Path())).toEncoded();
    ASSERT_TRUE(DropOnList({QUrl::fromEncoded(folderUrl + "/Spiel%E9")}));
    EXPECT_TRUE(Told().empty()) << Told().front().text;
    EXPECT_EQ(List()->model()->rowCount(), 3);
}
#endif

// One drag the window must turn down. The addresses come from a function because the save game's
// path is known only once SetUp has run, while the parameters are created before that.
struct RefusedDrag {
    const char* name;
    QList<QUrl> (*urls)(const fs::path& saveGame);
};

class OpenFromOutsideRefusesDrag : public OpenFromOutside,
                                   public ::testing::WithParamInterface<RefusedDrag> {};

TEST_P(OpenFromOutsideRefusesDrag, AndKeepsWhatIsShown) {
    EXPECT_FALSE(DropOnList(GetParam().urls(path)));
    EXPECT_EQ(Title(), TitleShowing(QStringLiteral("Kein Spielstand geladen")));
    EXPECT_TRUE(Told().empty());
    EXPECT_EQ(RememberedSaveGameFolder(), std::nullopt);
}

QUrl LocalUrl(const fs::path& file) {
    return QUrl::fromLocalFile(QStringFromPath(file));
}

INSTANTIATE_TEST_SUITE_P(
    Window, OpenFromOutsideRefusesDrag,
    ::testing::Values(
        RefusedDrag{"TwoFiles",
                    [](const fs::path& save) {
                        // The first address alone would open, as DroppedSaveGameOpens shows, so it
                        // is the second one that must cause the refusal.
                        return QList<QUrl>{LocalUrl(save), LocalUrl(save.parent_path() / "b")};
                    }},
        RefusedDrag{"WebAddress",
                    [](const fs::path&) {
                        return QList<QUrl>{QUrl(QStringLiteral("https://example.org/Spiel01"))};
                    }},
        RefusedDrag{"NoAddress", [](const fs::path&) { return QList<QUrl>{}; }}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Way { CommandLine, Drop };

struct RefusedFile {
    const char* name;
    const char* file;
    std::size_t size;  // 0: no file; 1: a folder
    Message message;
};

class OpenFromOutsideRefusesFile
    : public OpenFromOutside,
      public ::testing::WithParamInterface<std::tuple<Way, RefusedFile>> {};

// The same message as when the player picks the file in the dialog.
TEST_P(OpenFromOutsideRefusesFile, WithTheDialogsMessage) {
    const auto& [way, refused] = GetParam();
    const fs::path file = saveFolder / refused.file;
    if (refused.size == 1) {
        fs::create_directory(file);
    } else if (refused.size > 1) {
        WriteFile(file, SaveBuilder().Size(refused.size).Bytes());
    }
    if (way == Way::CommandLine) {
        StartWith({QStringLiteral("kolbenhub"), QStringFromPath(file)});
    } else {
        ASSERT_TRUE(DropOnList({QUrl::fromLocalFile(QStringFromPath(file))}));
    }
    EXPECT_EQ(Told(), std::vector<Message>{refused.message});
    EXPECT_EQ(Title(), TitleShowing(QString::fromUtf8(refused.file)));
    ASSERT_EQ(List()->model()->rowCount(), 1);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Kein Spielstand geladen"));
    EXPECT_EQ(RememberedSaveGameFolder(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Window, OpenFromOutsideRefusesFile,
    ::testing::Combine(
        ::testing::Values(Way::CommandLine, Way::Drop),
        ::testing::Values(RefusedFile{"WrongLength", "Kurz", 63'595, expected::kNotASaveGame},
                          RefusedFile{"Folder", "Ordner", 1,
                                      expected::SaveGameNotLoaded(expected::kFolder)},
                          RefusedFile{"Missing", "Fehlt", 0, expected::kSaveGameMissing})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == Way::CommandLine ? "CommandLine" : "Drop") +
               std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace kolbenhub::test
