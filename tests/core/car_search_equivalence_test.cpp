// The one-pass search against the plain car-by-car search, on many random save games.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "format/car_search.h"
#include "support/printers.h"
#include "support/random_search_case.h"
#include "support/reference_search.h"

namespace kolbenhub {
namespace {

// Builds a random case from each seed, runs the reference search and FindCarRecords on the same
// table, save and filter, and demands equal results down to the single record. The expected result
// then goes to Count, which tallies the cases by kind, and the test ends by holding those tallies
// against minimums. The seed is all the generator is given, so the trace of a failure names the
// case to run again.
constexpr std::uint32_t kSeeds = 400;

// What the random cases covered, so that a change to the generator cannot quietly make the
// comparison trivial.
struct Coverage {
    int failed = 0;
    int withRows = 0;
    int withDuplicateRows = 0;
    int withTwoRowsOfOneCar = 0;
};

// Tallies cases, not rows: one case adds at most one to a counter but may add to several. A failed
// search adds to failed alone.
void Count(const std::optional<std::vector<CarRecord>>& records, Coverage& coverage) {
    if (!records) {
        ++coverage.failed;
        return;
    }
    coverage.withRows += records->empty() ? 0 : 1;
    std::map<std::size_t, int> rowsPerCar;
    bool duplicate = false;
    for (const CarRecord& record : *records) {
        duplicate = duplicate || !record.block;
        ++rowsPerCar[record.carIndex];
    }
    coverage.withDuplicateRows += duplicate ? 1 : 0;
    for (const auto& [car, count] : rowsPerCar) {
        if (count > 1) {
            ++coverage.withTwoRowsOfOneCar;
            break;
        }
    }
}

void ExpectSameRecords(const std::optional<std::vector<CarRecord>>& found,
                       const std::optional<std::vector<CarRecord>>& expected) {
    // Must come first, because the code below dereferences both results.
    ASSERT_EQ(found.has_value(), expected.has_value()) << "one search failed, the other not";
    if (!expected) {
        return;
    }
    ASSERT_EQ(found->size(), expected->size());
    for (std::size_t i = 0; i < expected->size(); ++i) {
        ASSERT_EQ((*found)[i], (*expected)[i]) << "record " << i;
    }
}

TEST(FindCarRecordsEquivalence, MatchesTheCarByCarSearchOnRandomSaveGames) {
    Coverage coverage;
    for (std::uint32_t seed = 0; seed < kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const test::RandomSearchCase c = test::MakeRandomSearchCase(seed);
        const CarTable cars(c.cars);
        const auto expected = test::ReferenceCarRecords(cars, c.save, c.filter);
        ExpectSameRecords(FindCarRecords(cars, c.save, c.filter), expected);
        // An ASSERT inside the helper returns from the helper only, so the loop has to stop
        // itself.
        if (HasFatalFailure()) {
            return;
        }
        Count(expected, coverage);
    }
    EXPECT_GE(coverage.failed, 25);
    EXPECT_GE(coverage.withRows, 100);
    EXPECT_GE(coverage.withDuplicateRows, 20);
    EXPECT_GE(coverage.withTwoRowsOfOneCar, 50);
}

}  // namespace
}  // namespace kolbenhub
