// What the game accepts of stored and chosen values, at the edges of each rule.

#include "rules/value_checks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "format/categories.h"

namespace kolbenhub {
namespace {

// Runs the rules for stored levels and Junkman parts directly, without an editor or a save game,
// against tables of edge values. A level is an index from 0 into the car's list, so the highest
// valid one is the list length minus 1. The first two groups check a stored value against its
// bounds; the third asks whether a part may go with a level and gets its cases from
// EveryCategoryAtTheEdges.
struct StoredLevelCase {
    std::string name;
    std::size_t stored;
    std::size_t listLength;
    std::size_t level;
    bool valid;
};

class CheckStoredLevelTest : public ::testing::TestWithParam<StoredLevelCase> {};

TEST_P(CheckStoredLevelTest, KeepsALevelOfTheListAndPutsTheHighestForOneBeyond) {
    const StoredLevelCase& c = GetParam();
    // For 255 on a list of 5 the result is level 4 and not valid: a usable level comes back even
    // for a refused value.
    const CheckedLevel checked = CheckStoredLevel(c.stored, c.listLength);
    EXPECT_EQ(checked.level, c.level);
    EXPECT_EQ(checked.valid, c.valid);
}

INSTANTIATE_TEST_SUITE_P(Bounds, CheckStoredLevelTest,
                         ::testing::Values(StoredLevelCase{"SerieOfOneEntry", 0, 1, 0, true},
                                           StoredLevelCase{"OneBeyondOneEntry", 1, 1, 0, false},
                                           StoredLevelCase{"LastOfFive", 4, 5, 4, true},
                                           StoredLevelCase{"OneBeyondFive", 5, 5, 4, false},
                                           StoredLevelCase{"HighestByteOnFive", 255, 5, 4, false}),
                         [](const auto& info) { return info.param.name; });

struct JunkmanByteCase {
    std::uint8_t value;
    bool valid;
};

class IsValidJunkmanByteTest : public ::testing::TestWithParam<JunkmanByteCase> {};

// 127 has all seven low bits set and passes; 128 is the first value with the eighth bit and fails.
TEST_P(IsValidJunkmanByteTest, AcceptsOnlyTheSevenLowBits) {
    EXPECT_EQ(IsValidJunkmanByte(GetParam().value), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Bounds, IsValidJunkmanByteTest,
                         ::testing::Values(JunkmanByteCase{0, true}, JunkmanByteCase{127, true},
                                           JunkmanByteCase{128, false},
                                           JunkmanByteCase{255, false}));

struct FitsCase {
    int category;
    std::size_t level;
    std::size_t listLength;
    bool fits;
};

class JunkmanFitsTest : public ::testing::TestWithParam<FitsCase> {};

TEST_P(JunkmanFitsTest, NitroAndTurboNeedALevelAboveSerieWhereTheCarOffersOne) {
    const FitsCase& c = GetParam();
    EXPECT_EQ(JunkmanFits(c.category, c.level, c.listLength), c.fits);
}

// Every category at "Serie" and at the level above it, in a list of one entry and of two:
// only Nitro and Turbo on "Serie" of a longer list are refused.
std::vector<FitsCase> EveryCategoryAtTheEdges() {
    // By category index, with false at 3 for Nitro and 6 for Turbo. A category added without an
    // entry here would be filled in as false.
    const std::array<bool, kCategoryCount> fitsOnSerieOfTwo = {true, true, true, false,
                                                               true, true, false};
    std::vector<FitsCase> cases;
    for (int category = 0; category < kCategoryCount; ++category) {
        // With one entry "Serie" is all there is, so every part fits. Category 3 gives true here,
        // then false at level 0 of 2, then true at level 1 of 2.
        cases.push_back({category, 0, 1, true});
        cases.push_back({category, 0, 2, fitsOnSerieOfTwo[category]});
        cases.push_back({category, 1, 2, true});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Categories, JunkmanFitsTest,
                         ::testing::ValuesIn(EveryCategoryAtTheEdges()), [](const auto& info) {
                             // GoogleTest needs unique names; the three numbers together make one,
                             // such as Category3Level0Of2.
                             const FitsCase& c = info.param;
                             return "Category" + std::to_string(c.category) + "Level" +
                                    std::to_string(c.level) + "Of" + std::to_string(c.listLength);
                         });

}  // namespace
}  // namespace kolbenhub
