// The minimise and close glyphs in the title bar, clicked with the pointer.

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <filesystem>
#include <set>

#include "format/save_layout.h"
#include "support/file_bytes.h"
#include "window/case_names.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

class MinimiseGlyph : public WindowTest, public testing::WithParamInterface<const char*> {};

TEST_P(MinimiseGlyph, ClickMinimisesTheWindow) {
    StartShown();
    Click(Find(GetParam()));
    EXPECT_TRUE(window->isMinimized());
    // The task bar entry shows the caption and the icon, so the player can restore it.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("NfS Kolbenhub"));
    EXPECT_FALSE(window->windowIcon().isNull());
}

INSTANTIATE_TEST_SUITE_P(BothCopies, MinimiseGlyph,
                         testing::Values("minimiseGlyph0", "minimiseGlyph1"), ByName());

// Only the left button going down and up over the same glyph is a click.
TEST_F(MinimiseGlyph, PressReleasedElsewhereOrWithAnotherButtonIsNoClick) {
    StartShown();
    QWidget* glyph = Find("minimiseGlyph0");
    Press(glyph, {4, 4}, Qt::LeftButton, Qt::LeftButton);
    Release(glyph, {-40, 60}, Qt::LeftButton, Qt::NoButton);
    Press(glyph, {4, 4}, Qt::RightButton, Qt::RightButton);
    Release(glyph, {4, 4}, Qt::RightButton, Qt::NoButton);
    Press(Find("closeGlyph0"), {4, 4}, Qt::LeftButton, Qt::LeftButton);
    Release(glyph, {4, 4}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

std::set<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.insert(entry.path().filename());
    }
    return files;
}

class CloseGlyph : public WindowTest, public testing::WithParamInterface<const char*> {};

// Closing asks nothing and writes nothing: the save game keeps its bytes, though a car's level
// has been changed, and gets no backup; with its only window gone the program ends.
TEST_P(CloseGlyph, ClickEndsTheProgramAndLeavesTheSaveGameAlone) {
    StartShown();
    const auto path = saveFolder / "SAVE01";
    WriteFile(path, SampleSave().Bytes());
    const std::vector<std::uint8_t> bytes = ReadFile(path);
    OpenSaveGame(path);
    ClickRow(0);
    ChooseLevel(0, 2);
    ASSERT_EQ(Levels(0)->currentIndex(), 2);
    ASSERT_TRUE(Find("saveButton")->isEnabled());
    const auto before = FilesIn(saveFolder.Path());
    int windowsClosed = 0;
    const QObject listener;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &listener,
                     [&windowsClosed] { ++windowsClosed; });

    // The click comes from inside the running program, as the player's would.
    QTimer::singleShot(0, window.get(), [this] { Click(Find(GetParam())); });
    // Only a guard against a program that would never end; 1 tells it apart from a normal end.
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);

    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(windowsClosed, 1);
    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_EQ(FilesIn(saveFolder.Path()), before);
    EXPECT_TRUE(Told().empty());
}

INSTANTIATE_TEST_SUITE_P(BothCopies, CloseGlyph, testing::Values("closeGlyph0", "closeGlyph1"),
                         ByName());

}  // namespace
}  // namespace kolbenhub::test
