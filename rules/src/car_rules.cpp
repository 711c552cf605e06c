#include "rules/car_rules.h"

#include <array>

namespace kolbenhub {

namespace {

constexpr CarRules G(int group, JunkmanLock lock = JunkmanLock::None) {
    return {group, lock};
}
constexpr JunkmanLock kTurbo = JunkmanLock::TurboPart;
constexpr JunkmanLock kAll = JunkmanLock::AllParts;

// Car 1 first, in the order of the game's car list.
constexpr std::array<CarRules, 50> kRulesByCar = {
    G(1),         G(2),         G(2),         G(2),         G(2),          // 1 to 5
    G(3),         G(3),         G(2),         G(4),         G(1),          // 6 to 10
    G(2),         G(3),         G(4),         G(2),         G(1),          // 11 to 15
    G(1),         G(2),         G(1),         G(2),         G(4),          // 16 to 20
    G(2),         G(1),         G(1),         G(3),         G(1),          // 21 to 25
    G(4),         G(1),         G(2),         G(1),         G(2),          // 26 to 30
    G(2),         G(1),         G(5, kTurbo), G(5, kTurbo), G(5),          // 31 to 35
    G(6),         G(6, kAll),   G(6, kAll),   G(5, kTurbo), G(3, kTurbo),  // 36 to 40
    G(5, kTurbo), G(1, kTurbo), G(1, kTurbo), G(6, kAll),   G(6, kAll),    // 41 to 45
    G(6, kAll),   G(6, kAll),   G(6, kAll),   G(6, kAll),   G(5, kTurbo),  // 46 to 50
};

}  // namespace

std::optional<CarRules> RulesOfCar(long long carIndex) {
    if (carIndex < 1 || carIndex > static_cast<long long>(kRulesByCar.size())) {
        return std::nullopt;
    }
    return kRulesByCar[static_cast<std::size_t>(carIndex - 1)];
}

}  // namespace kolbenhub
