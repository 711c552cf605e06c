// Each car's level group and Junkman lock: one car of every kind the game has, and the edges
// of the game's own cars.

#include "rules/car_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kolbenhub {
namespace {

struct RulesCase {
    long long carIndex;
    std::optional<CarRules> rules;
};

class RulesOfCarTest : public ::testing::TestWithParam<RulesCase> {};

TEST_P(RulesOfCarTest, GivesTheGroupAndLockOfTheGamesCarsAndNothingOutsideThem) {
    const std::optional<CarRules> rules = RulesOfCar(GetParam().carIndex);
    const std::optional<CarRules>& expected = GetParam().rules;
    ASSERT_EQ(rules.has_value(), expected.has_value());
    if (expected) {
        EXPECT_EQ(rules->levelGroup, expected->levelGroup);
        EXPECT_EQ(rules->lock, expected->lock);
    }
}

constexpr JunkmanLock kNone = JunkmanLock::None;
constexpr JunkmanLock kTurbo = JunkmanLock::TurboOnly;
constexpr JunkmanLock kAll = JunkmanLock::AllParts;

INSTANTIATE_TEST_SUITE_P(
    Cars, RulesOfCarTest,
    ::testing::Values(RulesCase{-1, std::nullopt}, RulesCase{0, std::nullopt},
                      RulesCase{1, CarRules{1, kNone}}, RulesCase{2, CarRules{2, kNone}},
                      RulesCase{6, CarRules{3, kNone}}, RulesCase{9, CarRules{4, kNone}},
                      RulesCase{35, CarRules{5, kNone}}, RulesCase{36, CarRules{6, kNone}},
                      RulesCase{33, CarRules{5, kTurbo}}, RulesCase{40, CarRules{3, kTurbo}},
                      RulesCase{42, CarRules{1, kTurbo}}, RulesCase{37, CarRules{6, kAll}},
                      RulesCase{50, CarRules{5, kTurbo}}, RulesCase{51, std::nullopt},
                      RulesCase{32'767, std::nullopt}),
    [](const auto& info) {
        const long long carIndex = info.param.carIndex;
        return carIndex < 0 ? "Minus" + std::to_string(-carIndex)
                            : "Car" + std::to_string(carIndex);
    });

}  // namespace
}  // namespace kolbenhub
