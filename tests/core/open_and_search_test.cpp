// Opening a save game from disk and listing its cars, and the filter options.

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/editor.h"
#include "support/expected_messages.h"
#include "support/file_bytes.h"
#include "support/file_protection.h"
#include "support/printers.h"
#include "support/save_builder.h"
#include "testkit/temp_folder.h"
#include "texts/version.h"

namespace kolbenhub {
namespace {

using test::CarsUnderOtherFilter;
using test::LoadedBytes;

namespace fs = std::filesystem;
using test::SaveBuilder;

// Drives an editor over files in a temporary folder and checks what its session then holds: rows,
// file name, messages and what is enabled. SaveBuilder composes the bytes, Write puts them on
// disk, and the EditorDriver opens the path or switches the filter while collecting the messages.
// Career cars are listed until a test chooses otherwise, so Alpha comes up first and Beta after
// ChooseMyCars. Several tests load a good file and click a row first, since a dropped save game or
// selection shows only where there was one.
const test::KeyBytes kAlphaKey{0x11};
const test::KeyBytes kBetaKey{0x22};

CarTable Cars() {
    return CarTable({{"Alpha", kAlphaKey}, {"Beta", kBetaKey}});
}

// Alpha among the career cars, Beta among the player's own.
SaveBuilder TwoCars() {
    // Levels and Junkman are stored under number 1, which Alpha's record carries, so they show in
    // Alpha's row; Beta carries 2 and gets neither. With one car under each option, the name in
    // the single row tells which search ran.
    return SaveBuilder()
        .Record(1000, kAlphaKey, layout::kFilterCareerCars, 1)
        .Levels(1, {1, 2, 1, 1, 2, 3, 1})
        .Junkman(1, 5)
        .Record(2000, kBetaKey, layout::kFilterMyCars, 2);
}

class OpenTest : public ::testing::Test {
protected:
    fs::path Write(const std::string& name, const SaveBuilder& save) {
        const fs::path path = folder / name;
        test::WriteFile(path, save.Bytes());
        return path;
    }

    // A save game loaded and a car clicked, so that there is something to lose.
    void OpenAndClick() {
        editor.Open(Write("Erster", TwoCars()), "Erster");
        ASSERT_EQ(editor.session().Rows().size(), 1u);
        editor.ClickRow(0);
        ASSERT_TRUE(editor.session().SaveEnabled());
    }

    // Declared before the editor and so destroyed after it: the folder lasts as long as the editor
    // does.
    const test::TempFolder folder;
    test::EditorDriver editor{Cars()};
};

TEST_F(OpenTest, ListsTheCarsAndShowsTheFileInTheTitle) {
    const fs::path path = Write("Spiel01", TwoCars());
    editor.Open(path, "Spiel01");
    EXPECT_EQ(captions::Title(editor.session().FileName()),
              "NFSMW Kolbenhub " + std::string(kVersion) + " [Spiel01]");
    ASSERT_EQ(editor.session().Rows().size(), 1u);
    // The fifth to eleventh cells are the levels from TwoCars, 1 2 1 1 2 3 1, and the last is the
    // 5 given to Junkman. Position 1000 is padded to five digits.
    EXPECT_EQ(editor.Texts(0),
              (std::array<std::string, kColumnCount>{"Alpha", "001", "01000", "1", "1", "2", "1",
                                                     "1", "2", "3", "1", "27894", "1", "5"}));
    // Opening selects no row, and saving is not offered until one is clicked; the tuning frame
    // needs only a list with rows.
    EXPECT_FALSE(editor.session().selectedRow.has_value());
    EXPECT_TRUE(editor.session().TuningFrameEnabled());
    EXPECT_FALSE(editor.session().SaveEnabled());
    EXPECT_TRUE(editor.messages.shown.empty());
    EXPECT_EQ(LoadedBytes(editor.session()), TwoCars().Bytes());
    EXPECT_EQ(editor.opened, std::vector<fs::path>{path});
}

TEST_F(OpenTest, AnyFileOfTheRightSizeOpens) {
    SaveBuilder save;
    // Positions count from 1, so the loop includes kSaveSize itself. The 0xFF bytes match neither
    // car, which shows that a file needs no known car to open.
    for (std::int64_t position = 1; position <= static_cast<std::int64_t>(layout::kSaveSize);
         ++position) {
        save.Byte(position, 0xFF);
    }
    editor.Open(Write("Fremd", save), "Fremd");
    EXPECT_EQ(editor.session().FileName(), "Fremd");
    EXPECT_TRUE(editor.session().Rows().empty());
    EXPECT_FALSE(editor.session().TuningFrameEnabled());
    EXPECT_TRUE(editor.messages.shown.empty());
    EXPECT_EQ(LoadedBytes(editor.session()), save.Bytes());
}

TEST_F(OpenTest, ReadOnlyFileOpens) {
    const fs::path path = Write("Geschuetzt", TwoCars());
    test::MakeReadOnly(path);
    editor.Open(path, "Geschuetzt");
    EXPECT_EQ(editor.session().Rows().size(), 1u);
    EXPECT_TRUE(editor.messages.shown.empty());
    EXPECT_EQ(LoadedBytes(editor.session()), TwoCars().Bytes());
}

struct FailedOpenCase {
    std::string name;
    // A plain function pointer, so the lambdas below can capture nothing; the folder is passed in
    // because each test has its own.
    fs::path (*make)(const fs::path& folder);  // returns the path the player picks
    std::optional<Message> message;
    bool titleKeepsTheFile;
};

// OpenTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FailedOpenTest : public OpenTest, public ::testing::WithParamInterface<FailedOpenCase> {};

TEST_P(FailedOpenTest, LeavesNoSaveGameLoaded) {
    const FailedOpenCase& c = GetParam();
    OpenAndClick();
    const fs::path path = c.make(folder.Path());
    editor.Open(path, "Kaputt");
    const std::vector<Message> expected =
        c.message ? std::vector<Message>{*c.message} : std::vector<Message>{};
    // Compares the whole list, so a message left by OpenAndClick or a second one for the same
    // refusal fails as well.
    EXPECT_EQ(editor.messages.shown, expected);
    EXPECT_EQ(editor.session().FileName(),
              c.titleKeepsTheFile ? std::optional<std::string>("Kaputt") : std::nullopt);
    EXPECT_TRUE(editor.session().ListsNoSaveGame());
    EXPECT_FALSE(editor.session().SaveEnabled());
    EXPECT_EQ(editor.session().Loaded(), nullptr);
    // The dialog keeps starting where the last save game that opened lies.
    EXPECT_EQ(editor.opened, std::vector<fs::path>{folder / "Erster"});
}

fs::path Sized(const fs::path& folder, std::size_t size) {
    test::WriteFile(folder / "Kaputt", SaveBuilder().Size(size).Bytes());
    return folder / "Kaputt";
}

// A save game has 63,596 bytes, and the sizes one below and one above are both refused, so the
// check is for equality and not for a minimum.
INSTANTIATE_TEST_SUITE_P(
    Files, FailedOpenTest,
    ::testing::Values(
        FailedOpenCase{"NoFile", [](const fs::path& folder) { return folder / "Kaputt"; },
                       test::expected::kSaveGameMissing, true},
        FailedOpenCase{"Folder",
                       [](const fs::path& folder) {
                           // The path exists here, so the refusal must name the folder as its
                           // cause instead of calling the save game missing.
                           fs::create_directory(folder / "Kaputt");
                           return folder / "Kaputt";
                       },
                       test::expected::SaveGameNotLoaded(test::expected::kFolder), true},
        FailedOpenCase{"OneByteShort", [](const fs::path& folder) { return Sized(folder, 63'595); },
                       test::expected::kNotASaveGame, true},
        FailedOpenCase{"OneByteLong", [](const fs::path& folder) { return Sized(folder, 63'597); },
                       test::expected::kNotASaveGame, true},
        FailedOpenCase{"EmptyFile", [](const fs::path& folder) { return Sized(folder, 0); },
                       test::expected::kNotASaveGame, true},
        FailedOpenCase{"RecordAmongTheLast15Bytes",
                       [](const fs::path& folder) {
                           // The size is right and the record at 1000 is good, yet one match too
                           // near the end refuses the whole file. Counted from 1, positions 63582
                           // to 63596 are the last 15 bytes, too few for a record.
                           test::WriteFile(
                               folder / "Kaputt",
                               SaveBuilder()
                                   .Record(1000, kAlphaKey, layout::kFilterCareerCars, 1)
                                   .Pattern(63582, kBetaKey, layout::kFilterCareerCars)
                                   .Bytes());
                           return folder / "Kaputt";
                       },
                       test::expected::kRecordBeyondEnd, true}),
    [](const auto& info) { return info.param.name; });

#ifndef _WIN32
// Opening a pipe for reading normally blocks until someone opens it for writing. Nobody does here,
// so an editor that waited would hang this test instead of failing it. Mode 0600 lets the owner
// read, which keeps missing permission from being the cause.
TEST_F(OpenTest, PipeIsRefusedWithoutWaitingForAWriter) {
    OpenAndClick();
    ASSERT_EQ(mkfifo((folder / "Rohr").c_str(), 0600), 0);
    editor.Open(folder / "Rohr", "Rohr");
    EXPECT_EQ(editor.messages.shown,
              std::vector<Message>{test::expected::SaveGameNotLoaded(test::expected::kNotRegular)});
    EXPECT_EQ(editor.session().FileName(), "Rohr");
    EXPECT_EQ(editor.session().Loaded(), nullptr);
}
#endif

TEST_F(OpenTest, UnreadableFileIsRefusedWithItsCause) {
    OpenAndClick();
    const fs::path path = Write("Gesperrt", TwoCars());
    const test::ReadProtection protection(path);
    // Root, for one, can read the file in spite of its permissions. It would then open and the
    // expected message never come, so the test ends here as skipped.
    if (!protection.Holds()) {
        GTEST_SKIP() << "this user reads files whatever their permissions";
    }
    editor.Open(path, "Gesperrt");
    EXPECT_EQ(
        editor.messages.shown,
        std::vector<Message>{test::expected::SaveGameNotLoaded(test::expected::kNoReadPermission)});
    EXPECT_EQ(editor.session().FileName(), "Gesperrt");
    EXPECT_TRUE(editor.session().ListsNoSaveGame());
    EXPECT_FALSE(editor.session().SaveEnabled());
    EXPECT_EQ(editor.session().Loaded(), nullptr);
}

// Both files hold the same cars, so only the file name shows the switch. The row clicked in the
// first list must not stay selected in the second.
TEST_F(OpenTest, SecondSaveGameLeavesTheSaveButtonDisabled) {
    OpenAndClick();
    editor.Open(Write("Zweiter", TwoCars()), "Zweiter");
    EXPECT_EQ(editor.session().FileName(), "Zweiter");
    EXPECT_EQ(editor.session().Rows().size(), 1u);
    EXPECT_FALSE(editor.session().SaveEnabled());
    EXPECT_FALSE(editor.session().selectedRow.has_value());
}

TEST_F(OpenTest, FilterOptionsRepeatTheSearchOverTheSameSaveGame) {
    OpenAndClick();
    editor.ChooseMyCars();
    ASSERT_EQ(editor.session().Rows().size(), 1u);
    EXPECT_EQ(editor.Cell(0, Column::Name), "Beta");
    EXPECT_EQ(editor.Cell(0, Column::Position), "02000");
    // Slots count the cars under the chosen option, so Beta is 001 although it is the second
    // record in the file and carries number 2.
    EXPECT_EQ(editor.Cell(0, Column::Slot), "001");
    EXPECT_FALSE(editor.session().SaveEnabled());
    EXPECT_TRUE(editor.session().TuningFrameEnabled());
    EXPECT_FALSE(editor.session().selectedRow.has_value());
    editor.ChooseCareerCars();
    ASSERT_EQ(editor.session().Rows().size(), 1u);
    EXPECT_EQ(editor.Cell(0, Column::Name), "Alpha");
    EXPECT_EQ(LoadedBytes(editor.session()), TwoCars().Bytes());
    EXPECT_EQ(editor.session().FileName(), "Erster");
    EXPECT_TRUE(editor.messages.shown.empty());
}

TEST_F(OpenTest, FilterWithoutRecordsDisablesTheTuningFrame) {
    editor.Open(
        Write("NurKarriere", SaveBuilder().Record(1000, kAlphaKey, layout::kFilterCareerCars, 1)),
        "NurKarriere");
    // Makes sure the frame was enabled under the career cars, so that the filter is what disables
    // it below.
    ASSERT_TRUE(editor.session().TuningFrameEnabled());
    editor.ChooseMyCars();
    EXPECT_TRUE(editor.session().Rows().empty());
    EXPECT_FALSE(editor.session().TuningFrameEnabled());
}

// The empty list's hint: whether the loaded save game holds cars under the other option.
struct EmptyListCase {
    const char* name;
    SaveBuilder save;
    bool myCars;  // the option chosen after opening
    // No value means there is no hint to give, because cars are listed or no save game is loaded.
    // Zero is a different answer: a save game is loaded, and the other option has no cars either.
    std::optional<std::size_t> carsUnderOtherFilter;
};

// Googletest finds this by argument-dependent lookup and prints the name; without it, it would
// fall back to dumping the bytes of the struct.
void PrintTo(const EmptyListCase& c, std::ostream* out) {
    *out << c.name;
}

class EmptyListTest : public OpenTest, public ::testing::WithParamInterface<EmptyListCase> {};

TEST_P(EmptyListTest, CountsTheCarsOfTheOtherOption) {
    editor.Open(Write("Spiel", GetParam().save), "Spiel");
    if (GetParam().myCars) {
        editor.ChooseMyCars();
    }
    EXPECT_EQ(CarsUnderOtherFilter(editor.session()), GetParam().carsUnderOtherFilter);
    EXPECT_TRUE(editor.messages.shown.empty());
}

// Two of the player's own cars opened under the career option list nothing and give 2. One career
// car, left by switching to the player's own, gives 1.
INSTANTIATE_TEST_SUITE_P(
    OpenTest, EmptyListTest,
    ::testing::Values(
        EmptyListCase{"CarsListed", TwoCars(), false, std::nullopt},
        EmptyListCase{"OnlyTheOtherOptionsCars",
                      SaveBuilder()
                          .Record(1000, kBetaKey, layout::kFilterMyCars, 1)
                          .Record(2000, kAlphaKey, layout::kFilterMyCars, 2),
                      false, 2},
        EmptyListCase{"SwitchedAwayFromTheCars",
                      SaveBuilder().Record(1000, kAlphaKey, layout::kFilterCareerCars, 1), true, 1},
        EmptyListCase{"NoKnownCar", SaveBuilder(), false, 0},
        EmptyListCase{"NoKnownCarUnderEitherOption", SaveBuilder(), true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenTest, NoSaveGameGivesTheEmptyListNoHint) {
    editor.ChooseMyCars();
    EXPECT_FALSE(CarsUnderOtherFilter(editor.session()).has_value());
    editor.Open(Write("Leer", SaveBuilder()), "Leer");
    // The empty save game does give a hint, so its absence at the end comes from the refused file
    // that follows and not from a hint that never appeared.
    ASSERT_TRUE(CarsUnderOtherFilter(editor.session()).has_value());
    editor.Open(folder / "Fehlt", "Fehlt");
    editor.ChooseCareerCars();
    EXPECT_TRUE(editor.session().Rows().empty());
    EXPECT_FALSE(CarsUnderOtherFilter(editor.session()).has_value());
}

TEST_F(OpenTest, FilterOptionWithoutSaveGameEmptiesTheList) {
    ASSERT_TRUE(editor.session().ListsNoSaveGame());
    editor.ChooseMyCars();
    EXPECT_TRUE(editor.session().Rows().empty());
    EXPECT_FALSE(editor.session().TuningFrameEnabled());
    EXPECT_TRUE(editor.messages.shown.empty());
    EXPECT_EQ(editor.session().FileName(), std::nullopt);
}

// Erster holds a career car, so if its bytes were still searched after the refusal, Alpha would be
// listed here.
TEST_F(OpenTest, FilterOptionAfterARefusedFileListsNoCars) {
    OpenAndClick();
    editor.Open(folder / "Fehlt", "Fehlt");
    editor.ChooseCareerCars();
    EXPECT_TRUE(editor.session().Rows().empty());
    EXPECT_FALSE(editor.session().TuningFrameEnabled());
}

TEST_F(OpenTest, SearchFailureByFilterOptionLeavesNoSaveGameLoaded) {
    // The match at 63582 is marked as one of the player's own cars, so the career search at
    // opening passes it over and lists Alpha. The search after ChooseMyCars meets it and fails,
    // and the good Beta record at 2000 does not save the game from being dropped.
    const fs::path path = Write("Ende", TwoCars().Pattern(63582, kAlphaKey, layout::kFilterMyCars));
    editor.Open(path, "Ende");
    ASSERT_EQ(editor.session().Rows().size(), 1u);
    editor.ChooseMyCars();
    EXPECT_EQ(editor.messages.shown, std::vector<Message>{test::expected::kRecordBeyondEnd});
    EXPECT_EQ(editor.session().FileName(), "Ende");
    EXPECT_TRUE(editor.session().ListsNoSaveGame());
    EXPECT_FALSE(editor.session().SaveEnabled());
    EXPECT_EQ(editor.session().Loaded(), nullptr);
}

}  // namespace
}  // namespace kolbenhub
