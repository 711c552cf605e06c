/*
 * Looks up a car's level group and Junkman lock in a table fixed at compile time. RulesOfCar turns
 * a car index counted from 1 into the table's entry, and JunkmanLocked judges that entry's lock
 * for one category. Nothing here changes at run time, so the calls depend on no order.
 */
#include "rules/car_rules.h"

#include <array>

namespace kolbenhub {

namespace {

// Without a second argument the car is unlocked. The lock doesn't follow from the group: cars 39
// and 35 are both in group 5, but only 39 is locked.
constexpr CarRules Group(int levelGroup, JunkmanLock lock = JunkmanLock::None) {
    return {levelGroup, lock};
}
constexpr JunkmanLock kTurboPartLocked = JunkmanLock::TurboPart;
constexpr JunkmanLock kAllPartsLocked = JunkmanLock::AllParts;

// One line a car, car 1 first, in the order of the game's car list, its index beside it.
constexpr std::array<CarRules, kCarListPlaces> kRulesByCar = {
    Group(1),                    // 1
    Group(2),                    // 2
    Group(2),                    // 3
    Group(2),                    // 4
    Group(2),                    // 5
    Group(3),                    // 6
    Group(3),                    // 7
    Group(2),                    // 8
    Group(4),                    // 9
    Group(1),                    // 10
    Group(2),                    // 11
    Group(3),                    // 12
    Group(4),                    // 13
    Group(2),                    // 14
    Group(1),                    // 15
    Group(1),                    // 16
    Group(2),                    // 17
    Group(1),                    // 18
    Group(2),                    // 19
    Group(4),                    // 20
    Group(2),                    // 21
    Group(1),                    // 22
    Group(1),                    // 23
    Group(3),                    // 24
    Group(1),                    // 25
    Group(4),                    // 26
    Group(1),                    // 27
    Group(2),                    // 28
    Group(1),                    // 29
    Group(2),                    // 30
    Group(2),                    // 31
    Group(1),                    // 32
    Group(5, kTurboPartLocked),  // 33
    Group(5, kTurboPartLocked),  // 34
    Group(5),                    // 35
    Group(6),                    // 36
    Group(6, kAllPartsLocked),   // 37
    Group(6, kAllPartsLocked),   // 38
    Group(5, kTurboPartLocked),  // 39
    Group(3, kTurboPartLocked),  // 40
    Group(5, kTurboPartLocked),  // 41
    Group(1, kTurboPartLocked),  // 42
    Group(1, kTurboPartLocked),  // 43
    Group(6, kAllPartsLocked),   // 44
    Group(6, kAllPartsLocked),   // 45
    Group(6, kAllPartsLocked),   // 46
    Group(6, kAllPartsLocked),   // 47
    Group(6, kAllPartsLocked),   // 48
    Group(6, kAllPartsLocked),   // 49
    Group(5, kTurboPartLocked),  // 50
};

}  // namespace

std::optional<CarRules> RulesOfCar(std::size_t carIndex) {
    // Index 0 has to be turned away before the subtraction below, where the unsigned value would
    // wrap round. Car 50 reads entry 49; 51 gets nothing.
    if (carIndex < 1 || carIndex > kRulesByCar.size()) {
        return std::nullopt;
    }
    // Relies on the table having a line for every place: with one missing it would still compile,
    // later cars would move up one, and car 50 would get group 0.
    return kRulesByCar[carIndex - 1];
}

bool JunkmanLocked(JunkmanLock lock, Category category) {
    switch (lock) {
        case JunkmanLock::None:
            return false;
        case JunkmanLock::TurboPart:
            return category == Turbo;
        case JunkmanLock::AllParts:
            return true;
    }
    // Reached only by a value that is none of the enumerators; it counts as unlocked.
    return false;
}

}  // namespace kolbenhub
