// Each car's level group and Junkman lock, for every one of the game's 50 cars and the
// indexes around them, and the Junkman boxes each lock locks. The tables below are written out
// from the game's tuning shop, apart from the program's own tables, so that a car moved into
// the wrong group or lock, or a lock that locks the wrong box, shows here.

#include "rules/car_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "format/categories.h"

namespace kolbenhub {
namespace {

constexpr JunkmanLock kNone = JunkmanLock::None;
constexpr JunkmanLock kTurbo = JunkmanLock::TurboPart;
constexpr JunkmanLock kAll = JunkmanLock::AllParts;

struct KnownCar {
    std::size_t carIndex;
    int levelGroup;
    JunkmanLock lock;
};

// clang-format off
constexpr KnownCar kGameCars[] = {
    { 1, 1, kNone}, { 2, 2, kNone}, { 3, 2, kNone}, { 4, 2, kNone}, { 5, 2, kNone},
    { 6, 3, kNone}, { 7, 3, kNone}, { 8, 2, kNone}, { 9, 4, kNone}, {10, 1, kNone},
    {11, 2, kNone}, {12, 3, kNone}, {13, 4, kNone}, {14, 2, kNone}, {15, 1, kNone},
    {16, 1, kNone}, {17, 2, kNone}, {18, 1, kNone}, {19, 2, kNone}, {20, 4, kNone},
    {21, 2, kNone}, {22, 1, kNone}, {23, 1, kNone}, {24, 3, kNone}, {25, 1, kNone},
    {26, 4, kNone}, {27, 1, kNone}, {28, 2, kNone}, {29, 1, kNone}, {30, 2, kNone},
    {31, 2, kNone}, {32, 1, kNone}, {33, 5, kTurbo}, {34, 5, kTurbo}, {35, 5, kNone},
    {36, 6, kNone}, {37, 6, kAll}, {38, 6, kAll}, {39, 5, kTurbo}, {40, 3, kTurbo},
    {41, 5, kTurbo}, {42, 1, kTurbo}, {43, 1, kTurbo}, {44, 6, kAll}, {45, 6, kAll},
    {46, 6, kAll}, {47, 6, kAll}, {48, 6, kAll}, {49, 6, kAll}, {50, 5, kTurbo},
};
// clang-format on

// Each index once, all 50 in order, or a car would go untested.
constexpr bool NamesEachGameCarOnceInOrder() {
    std::size_t next = 1;
    for (const KnownCar& car : kGameCars) {
        if (car.carIndex != next++) {
            return false;
        }
    }
    return next == 51;
}
static_assert(NamesEachGameCarOnceInOrder());

struct RulesCase {
    std::size_t carIndex;
    std::optional<CarRules> rules;
};

const char* LockName(JunkmanLock lock) {
    switch (lock) {
        case JunkmanLock::None:
            return "no lock";
        case JunkmanLock::TurboPart:
            return "Turbo locked";
        case JunkmanLock::AllParts:
            return "all parts locked";
    }
    return "unknown lock";
}

void PrintTo(const RulesCase& c, std::ostream* out) {
    *out << "car " << c.carIndex;
    if (c.rules) {
        *out << ", group " << c.rules->levelGroup << ", " << LockName(c.rules->lock);
    } else {
        *out << ", no rules";
    }
}

// Every car of the game in turn, then the indexes just below, just above and far beyond them,
// which no car of the game has.
std::vector<RulesCase> AllCases() {
    std::vector<RulesCase> cases;
    for (const KnownCar& car : kGameCars) {
        cases.push_back({car.carIndex, CarRules{car.levelGroup, car.lock}});
    }
    for (const std::size_t outside : {0, 51, 52, 32'767}) {
        cases.push_back({outside, std::nullopt});
    }
    return cases;
}

class RulesOfCarTest : public ::testing::TestWithParam<RulesCase> {};

TEST_P(RulesOfCarTest, GivesTheGameCarsGroupAndLockAndNothingOutsideThem) {
    const std::optional<CarRules> rules = RulesOfCar(GetParam().carIndex);
    const std::optional<CarRules>& expected = GetParam().rules;
    ASSERT_EQ(rules.has_value(), expected.has_value());
    if (expected) {
        EXPECT_EQ(rules->levelGroup, expected->levelGroup);
        EXPECT_EQ(rules->lock, expected->lock);
    }
}

INSTANTIATE_TEST_SUITE_P(Cars, RulesOfCarTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) {
                             return "Car" + std::to_string(info.param.carIndex);
                         });

// The boxes each lock locks, Motor first: Motor, Getriebe, Fahrwerk, Nitro, Reifen, Bremsen,
// Turbo.
struct LockCase {
    std::string name;
    JunkmanLock lock;
    std::array<bool, kCategoryCount> locked;
};

void PrintTo(const LockCase& c, std::ostream* out) {
    *out << c.name;
}

class JunkmanLockedTest : public ::testing::TestWithParam<LockCase> {};

TEST_P(JunkmanLockedTest, LocksTheBoxesOfItsLock) {
    for (int category = 0; category < kCategoryCount; ++category) {
        SCOPED_TRACE("category " + std::to_string(category));
        EXPECT_EQ(JunkmanLocked(GetParam().lock, static_cast<Category>(category)),
                  GetParam().locked[category]);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Locks, JunkmanLockedTest,
    ::testing::Values(
        LockCase{"None",      kNone,  {false, false, false, false, false, false, false}},
        LockCase{"TurboPart", kTurbo, {false, false, false, false, false, false, true}},
        LockCase{"AllParts",  kAll,   {true,  true,  true,  true,  true,  true,  true}}),
    [](const auto& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace kolbenhub
