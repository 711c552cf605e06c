// The seven level lists a car offers: the names of each list and the lists of each level
// group where the rules keep them, and what a click on any car shows of them.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "format/categories.h"
#include "rules/car_rules.h"
#include "rules/level_table.h"
#include "support/expected_messages.h"
#include "support/listed_cars.h"
#include "support/printers.h"
#include "texts/texts.h"

namespace kolbenhub {
namespace {

// The lists by the lowest level they offer above "Serie".
constexpr LevelList kNone = LevelList::StockOnly;
constexpr LevelList kUltimate = LevelList::StockAndUltimate;
constexpr LevelList kSuperPro = LevelList::FromSuperPro;
constexpr LevelList kPro = LevelList::FromPro;
constexpr LevelList kRace = LevelList::FromRace;
using test::SelectedLevels;
using test::Selection;
using Entries = std::vector<std::string>;
using AllLists = std::array<Entries, kCategoryCount>;  // engine first

struct NamesCase {
    LevelList list;
    std::vector<std::string_view> names;
};

class LevelNamesTest : public ::testing::TestWithParam<NamesCase> {};

TEST_P(LevelNamesTest, NamesTheLevelsOfEachListFromSerieOn) {
    const std::vector<std::string_view> names = captions::LevelNames(GetParam().list);
    EXPECT_EQ(std::vector<std::string_view>(names.begin(), names.end()), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, LevelNamesTest,
    ::testing::Values(NamesCase{kNone, {"Serie"}}, NamesCase{kUltimate, {"Serie", "Ultimate"}},
                      NamesCase{kSuperPro, {"Serie", "Super Pro", "Ultimate"}},
                      NamesCase{kPro, {"Serie", "Pro", "Super Pro", "Ultimate"}},
                      NamesCase{kRace, {"Serie", "Race", "Pro", "Super Pro", "Ultimate"}}),
    [](const auto& info) { return std::to_string(LevelCount(info.param.list)) + "Levels"; });

// Each level group's lists, engine first, written out here on their own.
constexpr std::array<GroupLists, 6> kGroups = {{
    {kPro, kPro, kSuperPro, kPro, kSuperPro, kPro, kSuperPro},
    {kRace, kRace, kPro, kPro, kPro, kRace, kPro},
    {kSuperPro, kSuperPro, kUltimate, kPro, kSuperPro, kSuperPro, kUltimate},
    {kUltimate, kUltimate, kUltimate, kPro, kUltimate, kUltimate, kUltimate},
    {kNone, kNone, kNone, kPro, kNone, kNone, kNone},
    {kNone, kNone, kNone, kNone, kNone, kNone, kNone},
}};

TEST(LevelGroupLists, GivesEachGroupsLists) {
    for (int group = 1; group <= 6; ++group) {
        EXPECT_EQ(LevelGroupLists(group), kGroups[group - 1]) << "group " << group;
    }
}

constexpr int kGameCars = 50;
constexpr std::size_t kRowOfCar2 = 1;  // the car with the longest lists

AllLists ListsShown(const test::EditorDriver& editor) {
    AllLists lists;
    for (int category = 0; category < kCategoryCount; ++category) {
        lists[category] = editor.LevelEntries(static_cast<Category>(category));
    }
    return lists;
}

// What the player reads in each list of a car of the group, the highest level marked.
AllLists ListsOfGroup(int group) {
    const std::array<Entries, 5> names = {{
        {"Serie [max]"},
        {"Serie", "Ultimate [max]"},
        {"Serie", "Super Pro", "Ultimate [max]"},
        {"Serie", "Pro", "Super Pro", "Ultimate [max]"},
        {"Serie", "Race", "Pro", "Super Pro", "Ultimate [max]"},
    }};
    AllLists lists;
    for (int category = 0; category < kCategoryCount; ++category) {
        lists[category] = names[LevelCount(kGroups[group - 1][category]) - 1];
    }
    return lists;
}

using LevelListsTest = test::ListedCars;

class EveryCarTest : public test::ListedCars {
protected:
    // Cars 1 to 51 in rows 0 to 50, each with its own data set and the levels given stored.
    void ShowEveryCar(const test::LevelBytes& levels) {
        std::vector<test::StoredCar> cars;
        for (int carIndex = 1; carIndex <= kGameCars + 1; ++carIndex) {
            cars.push_back({carIndex, static_cast<std::uint8_t>(carIndex), levels, 0});
        }
        Show(cars);
    }
};

TEST_F(EveryCarTest, ClickShowsOnlyTheListsOfTheCarsGroup) {
    ASSERT_NO_FATAL_FAILURE(ShowEveryCar({}));
    for (int carIndex = 1; carIndex <= kGameCars; ++carIndex) {
        SCOPED_TRACE("CarIndex " + std::to_string(carIndex));
        editor.ClickRow(kRowOfCar2);
        editor.ClickRow(static_cast<std::size_t>(carIndex - 1));
        const AllLists shown = ListsShown(editor);
        // Each car's group is pinned where the rules are tested.
        EXPECT_EQ(shown, ListsOfGroup(RulesOfCar(carIndex).value().levelGroup));
    }
}

TEST_F(EveryCarTest, CarOutsideEveryGroupAfterAnotherCarGetsSevenEmptyLists) {
    ASSERT_NO_FATAL_FAILURE(ShowEveryCar({}));
    editor.ClickRow(kRowOfCar2);
    editor.ClickRow(kGameCars);  // car 51
    EXPECT_EQ(ListsShown(editor), AllLists{});
    EXPECT_EQ(SelectedLevels(editor), Selection{});
}

// A Motor level beyond every list is reported once for each car, and the car's highest Motor
// level takes its place.
TEST_F(EveryCarTest, MotorLevelBeyondEveryListIsResetToTheCarsHighest) {
    ASSERT_NO_FATAL_FAILURE(ShowEveryCar({255, 0, 0, 0, 0, 0, 0}));
    for (int carIndex = 1; carIndex <= kGameCars; ++carIndex) {
        SCOPED_TRACE("CarIndex " + std::to_string(carIndex));
        editor.ClickRow(kRowOfCar2);
        editor.messages.shown.clear();
        editor.ClickRow(static_cast<std::size_t>(carIndex - 1));
        EXPECT_EQ(editor.messages.shown, std::vector<Message>{test::expected::kInvalidLevel});
        const LevelList motor = kGroups[RulesOfCar(carIndex).value().levelGroup - 1][Engine];
        EXPECT_EQ(SelectedLevels(editor)[Engine], LevelCount(motor) - 1);
    }
}

// A level beyond the car's own list, or any level for a car without lists, leaves the choice
// as it was: what is saved is always a level the game offers that car.
TEST_F(EveryCarTest, LevelBeyondTheCarsListIsNotTaken) {
    ASSERT_NO_FATAL_FAILURE(ShowEveryCar({}));
    for (const std::size_t row : {std::size_t{0}, static_cast<std::size_t>(kGameCars)}) {
        SCOPED_TRACE("row " + std::to_string(row));
        editor.ClickRow(row);
        const Selection before = SelectedLevels(editor);
        editor.ChooseLevel(Engine, 5);
        editor.ChooseLevel(Nitro, 9);
        EXPECT_EQ(SelectedLevels(editor), before);
    }
}

TEST_F(LevelListsTest, SameStoredLevelNamesDifferentLevelsForDifferentCars) {
    ASSERT_NO_FATAL_FAILURE(
        Show({{1, 1, {0, 0, 1, 0, 0, 0, 0}, 0}, {2, 2, {0, 0, 1, 0, 0, 0, 0}, 0}}));
    editor.ClickRow(0);
    EXPECT_EQ(editor.SelectedEntry(Suspension), "Super Pro");
    editor.ClickRow(1);
    EXPECT_EQ(editor.SelectedEntry(Suspension), "Pro");
}

}  // namespace
}  // namespace kolbenhub
