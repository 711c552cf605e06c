// The seven level lists a car offers, filled by FillLevelLists.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "format/categories.h"
#include "support/editor.h"

namespace kolbenhub {
namespace {

using Entries = std::vector<std::string>;
using AllLists = std::array<Entries, kCategoryCount>;  // Motor first

const Entries kL5{"Serie", "Race", "Pro", "Super Pro", "Ultimate [max]"};
const Entries kL4{"Serie", "Pro", "Super Pro", "Ultimate [max]"};
const Entries kL3{"Serie", "Super Pro", "Ultimate [max]"};
const Entries kL2{"Serie", "Ultimate [max]"};
const Entries kL1{"Serie [max]"};
const Entries kEmpty{};

AllLists ListsShown(test::Editor& editor) {
    AllLists lists;
    for (int category = 0; category < kCategoryCount; ++category) {
        lists[category] = editor.levels[category].entries;
    }
    return lists;
}

class CarOutsideEveryGroupTest : public ::testing::TestWithParam<long long> {};

TEST_P(CarOutsideEveryGroupTest, GetsSevenEmptyLists) {
    test::Editor editor{CarTable{}};
    editor.handlers.frame.FillLevelLists(2);
    editor.Levels(Motor).Select(1);
    editor.handlers.frame.FillLevelLists(GetParam());
    EXPECT_EQ(ListsShown(editor), AllLists{});
    EXPECT_FALSE(editor.Levels(Motor).selected.has_value());
}

INSTANTIATE_TEST_SUITE_P(CarIndexes, CarOutsideEveryGroupTest,
                         ::testing::Values(0LL, 51LL, -1LL, 32'767LL));

// Which cars share which lists, as the game hands them out.
struct LevelGroup {
    std::vector<long long> cars;
    AllLists lists;
};

const std::array<LevelGroup, 6> kGroups = {{
    {{1, 10, 15, 16, 18, 22, 23, 25, 27, 29, 32, 42, 43}, {kL4, kL4, kL3, kL4, kL3, kL4, kL3}},
    {{2, 3, 4, 5, 8, 11, 14, 17, 19, 21, 28, 30, 31}, {kL5, kL5, kL4, kL4, kL4, kL5, kL4}},
    {{6, 7, 12, 24, 40}, {kL3, kL3, kL2, kL4, kL3, kL3, kL2}},
    {{9, 13, 20, 26}, {kL2, kL2, kL2, kL4, kL2, kL2, kL2}},
    {{33, 34, 35, 39, 41, 50}, {kL1, kL1, kL1, kL4, kL1, kL1, kL1}},
    {{36, 37, 38, 44, 45, 46, 47, 48, 49}, {kL1, kL1, kL1, kL1, kL1, kL1, kL1}},
}};

TEST(FillLevelLists, EveryCarOfAGroupGetsItsGroupsLists) {
    test::Editor editor{CarTable{}};
    int carsSeen = 0;
    for (const LevelGroup& group : kGroups) {
        for (const long long carIndex : group.cars) {
            SCOPED_TRACE("CarIndex " + std::to_string(carIndex));
            editor.handlers.frame.FillLevelLists(carIndex);
            EXPECT_EQ(ListsShown(editor), group.lists);
            ++carsSeen;
        }
    }
    EXPECT_EQ(carsSeen, 50);
}

TEST(FillLevelLists, SecondCallLeavesOnlyTheSecondCarsEntries) {
    test::Editor editor{CarTable{}};
    editor.handlers.frame.FillLevelLists(2);
    editor.handlers.frame.FillLevelLists(36);
    EXPECT_EQ(ListsShown(editor), (AllLists{kL1, kL1, kL1, kL1, kL1, kL1, kL1}));
    editor.handlers.frame.FillLevelLists(2);
    EXPECT_EQ(ListsShown(editor), (AllLists{kL5, kL5, kL4, kL4, kL4, kL5, kL4}));
    editor.handlers.frame.FillLevelLists(2);
    EXPECT_EQ(ListsShown(editor), (AllLists{kL5, kL5, kL4, kL4, kL4, kL5, kL4}));
}

TEST(FillLevelLists, LeavesNoEntrySelected) {
    test::Editor editor{CarTable{}};
    editor.handlers.frame.FillLevelLists(2);
    for (test::FakeLevelList& list : editor.levels) {
        list.Select(0);
    }
    editor.handlers.frame.FillLevelLists(1);
    for (const test::FakeLevelList& list : editor.levels) {
        EXPECT_FALSE(list.selected.has_value());
    }
}

TEST(FillLevelLists, SameLevelValueNamesDifferentLevelsForDifferentCars) {
    test::Editor editor{CarTable{}};
    editor.handlers.frame.FillLevelLists(1);
    EXPECT_EQ(editor.Levels(Fahrwerk).entries.at(1), "Super Pro");
    editor.handlers.frame.FillLevelLists(2);
    EXPECT_EQ(editor.Levels(Fahrwerk).entries.at(1), "Pro");
}

}  // namespace
}  // namespace kolbenhub
