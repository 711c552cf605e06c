// What a click does with the levels and Junkman parts stored for the car: values beyond what
// the car offers are reset, and stored parts are checked as if the player had chosen them.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "format/categories.h"
#include "support/expected_messages.h"
#include "support/listed_cars.h"
#include "support/printers.h"
#include "texts/texts.h"

namespace kolbenhub {
namespace {

using test::LevelBytes;
using test::SelectedLevels;
using test::Selection;
using StoredValuesTest = test::ListedCars;

// Lists one car with chosen level bytes and a chosen Junkman byte, clicks its row and compares the
// messages, the selected levels and the ticked parts with a table. Show has to come before the
// click, because the click is what checks the stored values. The level cases store no Junkman
// part, so that only the level rule can speak; the last Junkman case breaks both rules to fix the
// order of the messages. The car index decides how many levels each list has.
struct LevelCase {
    std::string name;
    int carIndex;
    LevelBytes stored;
    Selection shown;
    std::size_t resets;  // "Wert ungültig!" messages
};

class StoredLevelTest : public StoredValuesTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(StoredLevelTest, SelectsTheStoredLevelOrResetsItToTheHighest) {
    const LevelCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Show({{c.carIndex, 1, c.stored, 0}}));
    editor.ClickRow(0);
    // One message for each category that was reset, so 9 for Motor and 7 for Turbo on car 1 give
    // two; a count of 0 makes an empty list.
    EXPECT_EQ(editor.messages.shown, std::vector<Message>(c.resets, test::expected::kInvalidLevel));
    EXPECT_EQ(SelectedLevels(editor), c.shown);
    EXPECT_TRUE(editor.session().SaveEnabled());
}

// Car 2 is of the group with "Race", car 36 offers only "Serie", car 1 four Motor and three
// Turbo levels, car 50 four Nitro levels and "Serie" elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Levels, StoredLevelTest,
    ::testing::Values(
        LevelCase{"Group2Motor4", 2, {4, 0, 0, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0, 0}, 0},
        LevelCase{"Group2Motor5", 2, {5, 0, 0, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0, 0}, 1},
        LevelCase{"Group2Motor255", 2, {255, 0, 0, 0, 0, 0, 0}, {4, 0, 0, 0, 0, 0, 0}, 1},
        LevelCase{"Group6AllSerie", 36, {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, 0},
        LevelCase{"Group6Nitro1", 36, {0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, 1},
        LevelCase{"MotorAndTurboTooHigh", 1, {9, 0, 0, 0, 0, 0, 7}, {3, 0, 0, 0, 0, 0, 2}, 2},
        LevelCase{"EveryCategoryOneTooHigh", 50, {1, 1, 1, 4, 1, 1, 1}, {0, 0, 0, 3, 0, 0, 0}, 7}),
    [](const auto& info) { return info.param.name; });

TEST_F(StoredValuesTest, CarOutsideEveryGroupKeepsEmptyListsWithoutMessage) {
    // Level 9 would be reset if there were a list to measure it against, and 127 sets all seven
    // part bits.
    ASSERT_NO_FATAL_FAILURE(Show({{51, 1, {9, 9, 9, 9, 9, 9, 9}, 127}}));
    editor.ClickRow(0);
    EXPECT_TRUE(editor.messages.shown.empty());
    EXPECT_EQ(SelectedLevels(editor), Selection{});
    for (int category = 0; category < kCategoryCount; ++category) {
        const CategoryTuning& tuning = editor.session().tuning[category];
        // The car has no list at all, which is not the same as a list holding only "Serie".
        EXPECT_FALSE(tuning.levels.has_value());
        // Parts for Nitro and Turbo stay ticked too, though no level is selected.
        EXPECT_TRUE(tuning.junkman);
        EXPECT_FALSE(tuning.junkmanLocked);
    }
    EXPECT_TRUE(editor.session().TuningFrameEnabled());
    EXPECT_EQ(editor.session().framedCar, FramedCar::Named);
    EXPECT_EQ(editor.session().framedCarName, "Wagen 51");
    EXPECT_TRUE(editor.session().SaveEnabled());
}

struct JunkClickCase {
    std::string name;
    int carIndex;
    LevelBytes stored;
    // The bits do not follow the category order: 16 stands for index 0, 32 for index 6 and 64 for
    // index 3.
    std::uint8_t junkman;
    std::vector<Message> messages;
    // By category index; {} means that no part is ticked.
    std::array<bool, kCategoryCount> checked;
};

class StoredJunkmanTest : public StoredValuesTest,
                          public ::testing::WithParamInterface<JunkClickCase> {};

TEST_P(StoredJunkmanTest, ClickChecksTheStoredPartsLikeAChoiceOfThePlayer) {
    const JunkClickCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Show({{c.carIndex, 1, c.stored, c.junkman}}));
    editor.ClickRow(0);
    EXPECT_EQ(editor.messages.shown, c.messages);
    for (int category = 0; category < kCategoryCount; ++category) {
        EXPECT_EQ(editor.session().tuning[category].junkman, c.checked[category])
            << captions::CategoryName(static_cast<Category>(category));
    }
}

using test::expected::kInvalidJunkman;
using test::expected::kInvalidLevel;
using test::expected::kJunkmanNitro;
using test::expected::kJunkmanTurbo;

// In BothOnSerieNitroFirst the byte is 64 + 32 + 16: Nitro and Turbo on level 0 are unticked with
// a message each, and the Motor part stays. On car 36 the Nitro part stays at level 0 because the
// list has nothing higher. Car 33 loses its locked Turbo part silently, while Nitro on level 1 is
// kept. 200 is above 127, so the whole byte is rejected with one message ahead of the level's; the
// Nitro bit it contains gets neither a tick nor a message.
INSTANTIATE_TEST_SUITE_P(
    Parts, StoredJunkmanTest,
    ::testing::Values(
        JunkClickCase{"NitroPartOnSerie", 1, {1, 1, 1, 0, 1, 1, 1}, 64, {kJunkmanNitro}, {}},
        JunkClickCase{"TurboPartOnSerie", 1, {1, 1, 1, 1, 1, 1, 0}, 32, {kJunkmanTurbo}, {}},
        JunkClickCase{"BothOnSerieNitroFirst",
                      1,
                      {1, 1, 1, 0, 1, 1, 0},
                      96 + 16,
                      {kJunkmanNitro, kJunkmanTurbo},
                      {true, false, false, false, false, false, false}},
        JunkClickCase{"NitroPartOnPro",
                      1,
                      {0, 0, 0, 1, 0, 0, 0},
                      64,
                      {},
                      {false, false, false, true, false, false, false}},
        JunkClickCase{"NitroPartWhereSerieIsAllTheCarOffers",
                      36,
                      {0, 0, 0, 0, 0, 0, 0},
                      64,
                      {},
                      {false, false, false, true, false, false, false}},
        JunkClickCase{"MotorPartOnSerie",
                      1,
                      {0, 0, 0, 1, 0, 0, 1},
                      16,
                      {},
                      {true, false, false, false, false, false, false}},
        JunkClickCase{"LockedTurboPartIsNoMessage",
                      33,
                      {0, 0, 0, 1, 0, 0, 0},
                      32 + 64,
                      {},
                      {false, false, false, true, false, false, false}},
        JunkClickCase{"InvalidByteBeforeInvalidLevel",
                      1,
                      {9, 0, 0, 0, 0, 0, 0},
                      200,
                      {kInvalidJunkman, kInvalidLevel},
                      {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolbenhub
