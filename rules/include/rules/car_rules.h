#pragma once

// What the game allows each of its cars, by the car's index in the car list: the level group
// that decides its level lists, and the Junkman parts it cannot take. Cars from 51 on are
// not the game's own and have neither.

#include <cstddef>
#include <optional>

#include "format/categories.h"

namespace kolbenhub {

// The Junkman parts a car cannot take: none, the Turbo part, or all of them.
enum class JunkmanLock { None, TurboPart, AllParts };

struct CarRules {
    int levelGroup;  // 1 to 6
    JunkmanLock lock;

    bool operator==(const CarRules&) const = default;
};

// The places of the game's car list, the game's cars and the free places after them: those
// from 1 to this many have rules.
inline constexpr std::size_t kCarListPlaces = 50;

std::optional<CarRules> RulesOfCar(std::size_t carIndex);

// Whether a car of this lock cannot take a Junkman part in the category.
bool JunkmanLocked(JunkmanLock lock, Category category);

}  // namespace kolbenhub
