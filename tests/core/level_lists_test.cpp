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
#include "rules/level_table.h"
#include "support/listed_cars.h"
#include "support/printers.h"

namespace kolbenhub {
namespace {

using enum LevelListKind;
using test::SelectedLevels;
using test::Selection;
using Entries = std::vector<std::string>;
using AllLists = std::array<Entries, kCategoryCount>;  // Motor first

struct NamesCase {
    LevelListKind kind;
    std::vector<std::string_view> names;
};

class LevelNamesTest : public ::testing::TestWithParam<NamesCase> {};

TEST_P(LevelNamesTest, NamesTheLevelsOfEachListFromSerieOn) {
    const std::span<const std::string_view> names = LevelNames(GetParam().kind);
    EXPECT_EQ(std::vector<std::string_view>(names.begin(), names.end()), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, LevelNamesTest,
    ::testing::Values(NamesCase{L1, {"Serie"}}, NamesCase{L2, {"Serie", "Ultimate"}},
                      NamesCase{L3, {"Serie", "Super Pro", "Ultimate"}},
                      NamesCase{L4, {"Serie", "Pro", "Super Pro", "Ultimate"}},
                      NamesCase{L5, {"Serie", "Race", "Pro", "Super Pro", "Ultimate"}}),
    [](const auto& info) { return "L" + std::to_string(static_cast<int>(info.param.kind)); });

struct GroupCase {
    long long carIndex;  // one car of the group
    std::optional<GroupLists> lists;
};

class LevelGroupListsTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(LevelGroupListsTest, GivesTheListsOfTheCarsGroup) {
    EXPECT_EQ(LevelGroupLists(GetParam().carIndex), GetParam().lists);
}

INSTANTIATE_TEST_SUITE_P(Groups, LevelGroupListsTest,
                         ::testing::Values(GroupCase{0, std::nullopt},
                                           GroupCase{1, GroupLists{L4, L4, L3, L4, L3, L4, L3}},
                                           GroupCase{2, GroupLists{L5, L5, L4, L4, L4, L5, L4}},
                                           GroupCase{6, GroupLists{L3, L3, L2, L4, L3, L3, L2}},
                                           GroupCase{9, GroupLists{L2, L2, L2, L4, L2, L2, L2}},
                                           GroupCase{35, GroupLists{L1, L1, L1, L4, L1, L1, L1}},
                                           GroupCase{36, GroupLists{L1, L1, L1, L1, L1, L1, L1}},
                                           GroupCase{51, std::nullopt}),
                         [](const auto& info) {
                             return "Car" + std::to_string(info.param.carIndex);
                         });

constexpr int kGameCars = 50;
constexpr std::size_t kRowOfCar2 = 1;  // the car with the longest lists

AllLists ListsShown(const test::Editor& editor) {
    AllLists lists;
    for (int category = 0; category < kCategoryCount; ++category) {
        lists[category] = editor.levels[category].entries;
    }
    return lists;
}

// The lists of the car's group as the rules give them, the last entry marked.
AllLists ListsOfTheRules(int carIndex) {
    AllLists lists;
    const std::optional<GroupLists> kinds = LevelGroupLists(carIndex);
    if (!kinds) {
        return lists;
    }
    for (int category = 0; category < kCategoryCount; ++category) {
        for (const std::string_view name : LevelNames((*kinds)[category])) {
            lists[category].emplace_back(name);
        }
        lists[category].back() += kMaxMarker;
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
        EXPECT_EQ(shown, ListsOfTheRules(carIndex));
        for (const Entries& entries : shown) {
            ASSERT_FALSE(entries.empty());
            EXPECT_TRUE(entries.front().starts_with("Serie")) << entries.front();
            EXPECT_TRUE(entries.back().ends_with(kMaxMarker)) << entries.back();
        }
    }
}

TEST_F(EveryCarTest, CarOutsideEveryGroupAfterAnotherCarGetsSevenEmptyLists) {
    ASSERT_NO_FATAL_FAILURE(ShowEveryCar({}));
    editor.ClickRow(kRowOfCar2);
    editor.ClickRow(kGameCars);  // car 51
    EXPECT_EQ(ListsShown(editor), AllLists{});
    EXPECT_EQ(SelectedLevels(editor), Selection{});
}

// A Motor level beyond every list is reported before any level of the car is selected: what
// the lists show then is what the click filled in.
TEST_F(EveryCarTest, NoEntryIsSelectedBeforeTheStoredLevelsAreShown) {
    ASSERT_NO_FATAL_FAILURE(ShowEveryCar({255, 0, 0, 0, 0, 0, 0}));
    std::vector<Selection> selectedWhileOpen;
    editor.messages.whileOpen = [&](const Message&) {
        selectedWhileOpen.push_back(SelectedLevels(editor));
    };
    for (int carIndex = 1; carIndex <= kGameCars; ++carIndex) {
        SCOPED_TRACE("CarIndex " + std::to_string(carIndex));
        editor.ClickRow(kRowOfCar2);
        selectedWhileOpen.clear();
        editor.ClickRow(static_cast<std::size_t>(carIndex - 1));
        ASSERT_FALSE(selectedWhileOpen.empty());
        EXPECT_EQ(selectedWhileOpen.front(), Selection{});
    }
}

TEST_F(LevelListsTest, SameStoredLevelNamesDifferentLevelsForDifferentCars) {
    ASSERT_NO_FATAL_FAILURE(
        Show({{1, 1, {0, 0, 1, 0, 0, 0, 0}, 0}, {2, 2, {0, 0, 1, 0, 0, 0, 0}, 0}}));
    editor.ClickRow(0);
    EXPECT_EQ(editor.Levels(Fahrwerk).entries.at(editor.Levels(Fahrwerk).selected.value()),
              "Super Pro");
    editor.ClickRow(1);
    EXPECT_EQ(editor.Levels(Fahrwerk).entries.at(editor.Levels(Fahrwerk).selected.value()), "Pro");
}

}  // namespace
}  // namespace kolbenhub
