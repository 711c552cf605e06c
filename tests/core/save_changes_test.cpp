// The save button: the eight bytes of the selected car go into the file, after a backup.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "format/categories.h"
#include "support/car_tables.h"
#include "support/expected_messages.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "support/save_game_on_disk.h"

namespace kolbenhub {
namespace {

using test::LoadedBytes;

using test::LevelBytes;
using test::ReadFile;
using test::SaveBuilder;
using Parts = std::array<bool, kCategoryCount>;  // Motor first

// File offsets of the level bytes of data set 1, Motor first, and of its Junkman byte.
constexpr std::array<std::size_t, kCategoryCount> kDataSet1Levels = {28197, 28193, 28189, 28205,
                                                                     28181, 28185, 28201};
constexpr std::size_t kDataSet1Junkman = 28209;

// One row of the save table: what is chosen for each category, with the index of levels and parts
// being the category number, and the Junkman byte that must result.
struct TuningCase {
    std::string name;
    LevelBytes levels;
    Parts parts;
    // The expected byte is written out rather than computed from parts, so the test does not
    // repeat the packing it checks. Each category has one bit, but not in category order: index 3
    // alone gives 64, index 4 alone gives 1, indexes 0 and 6 together give 48, and all seven give
    // 127.
    std::uint8_t junkman;
};

class WriteTuningTest : public test::SaveGameOnDisk,
                        public ::testing::WithParamInterface<TuningCase> {};

TEST_P(WriteTuningTest, WritesTheEightBytesAfterABackup) {
    const TuningCase& c = GetParam();
    // A fatal failure inside a helper only returns from that helper; the macro ends the test here
    // too, so nothing is edited or saved without an opened save game.
    ASSERT_NO_FATAL_FAILURE(OpenAndClick());
    for (int category = 0; category < kCategoryCount; ++category) {
        editor.ChooseLevel(static_cast<Category>(category), c.levels[category]);
    }
    // Every box is set, the unticked ones too, so the result does not depend on what loading
    // ticked.
    for (int category = 0; category < kCategoryCount; ++category) {
        editor.SetBox(static_cast<Category>(category), c.parts[category]);
    }
    editor.Save();

    // Starting from the original bytes and replacing just the eight makes the comparison cover the
    // whole file: a stray write anywhere else shows up as a differing offset.
    SaveBytes expected = original;
    for (int category = 0; category < kCategoryCount; ++category) {
        expected[kDataSet1Levels[category]] = c.levels[category];
    }
    expected[kDataSet1Junkman] = c.junkman;
    EXPECT_EQ(test::DifferingOffsets(ReadFile(path), expected), std::vector<std::size_t>{});
    EXPECT_EQ(test::DifferingOffsets(ReadFile(Backup(1)), original), std::vector<std::size_t>{});
    EXPECT_EQ(editor.messages.shown, std::vector<Message>{test::expected::Saved(Backup(1))});
}

// Empty braces for the parts leave all seven false, which is why those cases expect a Junkman byte
// of 0 whatever levels they choose.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteTuningTest,
    ::testing::Values(TuningCase{"MotorAndTurboParts",
                                 {4, 3, 2, 1, 0, 2, 3},
                                 {true, false, false, false, false, false, true},
                                 48},
                      TuningCase{"NitroPart",
                                 {0, 4, 3, 2, 3, 1, 0},
                                 {false, false, false, true, false, false, false},
                                 64},
                      TuningCase{"AllSerieNoParts", {0, 0, 0, 0, 0, 0, 0}, {}, 0},
                      TuningCase{"AllParts",
                                 {1, 2, 1, 3, 2, 3, 2},
                                 {true, true, true, true, true, true, true},
                                 127},
                      TuningCase{"OnlyReifenPart",
                                 {1, 1, 1, 1, 1, 1, 1},
                                 {false, false, false, false, true, false, false},
                                 1},
                      TuningCase{"NitroUltimate", {1, 1, 1, 3, 1, 1, 1}, {}, 0}),
    [](const auto& info) { return info.param.name; });

class SaveChangesTest : public test::SaveGameOnDisk {
protected:
    // Offsets for the data sets other than 1, taken from the layout constants; the tests on data
    // set 1 use the literal offsets above instead.
    std::size_t JunkmanOffset(int dataSet) const {
        return static_cast<std::size_t>(layout::BlockOffset(dataSet) + layout::kJunkmanOffset);
    }
    std::size_t LevelOffset(int dataSet, Category category) const {
        return static_cast<std::size_t>(layout::BlockOffset(dataSet) +
                                        kCategories[category].levelOffset);
    }
};

TEST_F(SaveChangesTest, ReloadsAndSelectsTheSavedRowAgain) {
    // The second row is used so that a reload that simply fell back to the first row would fail
    // the test.
    ASSERT_NO_FATAL_FAILURE(OpenAndClick(1));
    editor.ChooseLevel(Engine, 4);
    editor.Save();
    // Fatal, because the cell of row 1 is read below.
    ASSERT_EQ(editor.session().Rows().size(), 2u);
    EXPECT_EQ(editor.session().selectedRow, std::optional<std::size_t>{1});
    EXPECT_EQ(editor.Cell(1, LevelColumn(Engine)), "4");
    EXPECT_EQ(LoadedBytes(editor.session()), ReadFile(path));
    EXPECT_FALSE(editor.session().SaveEnabled());
    EXPECT_EQ(editor.session().tuning[Engine].level, std::optional<std::size_t>{4});
    EXPECT_EQ(editor.session().framedCar, FramedCar::Named);
    EXPECT_EQ(editor.session().framedCarName, "Wagen 3");
    EXPECT_EQ(editor.session().FileName(), "Spiel01");
}

TEST_F(SaveChangesTest, TwoSavesMakeTwoBackups) {
    ASSERT_NO_FATAL_FAILURE(OpenAndClick());
    editor.ChooseLevel(Engine, 2);
    editor.Save();
    // Must be read before the second save, whose backup has to hold the result of the first save
    // and not the original.
    const SaveBytes afterFirst = ReadFile(path);
    editor.ClickRow(0);
    editor.ChooseLevel(Engine, 3);
    editor.Save();
    EXPECT_EQ(ReadFile(Backup(1)), original);
    EXPECT_EQ(ReadFile(Backup(2)), afterFirst);
    EXPECT_FALSE(std::filesystem::exists(Backup(3)));
    EXPECT_EQ(ReadFile(path)[kDataSet1Levels[Engine]], 3);
    EXPECT_EQ(editor.messages.shown, (std::vector<Message>{test::expected::Saved(Backup(1)),
                                                           test::expected::Saved(Backup(2))}));
}

// Levels 9 to 3 must survive the save unchanged, although a 9 is replaced for the car in
// InvalidStoredValuesAreWrittenAsShown.
TEST_F(SaveChangesTest, CarOutsideEveryGroupKeepsItsStoredLevels) {
    const SaveBuilder save = SaveBuilder()
                                 .Record(1000, test::NumberedKey(51), layout::kFilterCareerCars, 5)
                                 .Levels(5, {9, 8, 7, 6, 5, 4, 3})
                                 .Junkman(5, 5);
    ASSERT_NO_FATAL_FAILURE(OpenAndClick(save, 0));
    editor.SetBox(Tyres, false);
    editor.Save();
    SaveBytes expected = original;
    // The stored 5 is 4 + 1; unticking Tyres takes away the 1 and leaves the other part's 4.
    expected[JunkmanOffset(5)] = 4;
    EXPECT_EQ(test::DifferingOffsets(ReadFile(path), expected), std::vector<std::size_t>{});
}

TEST_F(SaveChangesTest, PartsNotShownAreWrittenAsZero) {
    // Car 33 cannot take the Turbo part.
    const SaveBuilder save = SaveBuilder()
                                 .Record(1000, test::NumberedKey(33), layout::kFilterCareerCars, 3)
                                 .Levels(3, {0, 0, 0, 1, 0, 0, 0})
                                 .Junkman(3, 127);
    ASSERT_NO_FATAL_FAILURE(OpenAndClick(save, 0));
    // Saved without any edit: the byte changes from 127 to 95 just because the part that is not
    // shown counts as unticked.
    editor.Save();
    EXPECT_EQ(ReadFile(path)[JunkmanOffset(3)], 127 - 32);
}

TEST_F(SaveChangesTest, InvalidStoredValuesAreWrittenAsShown) {
    const SaveBuilder save = SaveBuilder()
                                 .Record(1000, test::NumberedKey(2), layout::kFilterCareerCars, 4)
                                 .Levels(4, {9, 1, 1, 1, 1, 1, 1})
                                 .Junkman(4, 200);
    ASSERT_NO_FATAL_FAILURE(OpenAndClick(save, 0));
    editor.Save();
    const SaveBytes file = ReadFile(path);
    // The stored 9 comes back as 4, so an unedited save replaces it.
    EXPECT_EQ(file[LevelOffset(4, Engine)], 4);
    // 200 is 128 + 64 + 8, above the 127 that all seven parts add up to. The whole byte is
    // dropped: masking off the 128 alone would leave 72, not 0.
    EXPECT_EQ(file[JunkmanOffset(4)], 0);
}

}  // namespace
}  // namespace kolbenhub
