#pragma once

// The seven tuning categories, in the order the whole program uses them: the level lists and
// Junkman boxes of the tuning frame, the level columns of the car list and the bytes a save
// writes. The table below says where the save game keeps each category; the places themselves
// are named in save_layout.h. What else the program knows of a category lives where it is
// used, each fact once:
//   - its name, as the player reads it: CategoryName, in the player's texts (texts/src/texts.cpp);
//   - the levels a car offers in it: the lists of each level group, rules/src/level_table.cpp;
//   - that a Junkman part for Nitro or Turbo needs a level above "Serie": JunkmanFits,
//     rules/include/rules/value_checks.h;
//   - which Junkman parts a car's lock locks (Turbo, or all): JunkmanLocked,
//     rules/include/rules/car_rules.h.

#include <array>
#include <cstdint>

#include "format/save_layout.h"

namespace kolbenhub {

enum Category : int { Engine, Gearbox, Suspension, Nitro, Tyres, Brakes, Turbo };

struct CategoryFacts {
    // Where the category's level byte lies inside a car's data block.
    int levelOffset;
    // The category's bit in the Junkman byte.
    std::uint8_t junkmanWeight;
};

// A category by its level byte, which also decides its bit in the Junkman byte.
constexpr CategoryFacts KeptAt(int levelOffset) {
    return {levelOffset, layout::JunkmanBit(levelOffset)};
}

inline constexpr std::array<CategoryFacts, 7> kCategories = {{
    KeptAt(layout::kEngineLevelOffset),
    KeptAt(layout::kGearboxLevelOffset),
    KeptAt(layout::kSuspensionLevelOffset),
    KeptAt(layout::kNitroLevelOffset),
    KeptAt(layout::kTyresLevelOffset),
    KeptAt(layout::kBrakesLevelOffset),
    KeptAt(layout::kTurboLevelOffset),
}};

inline constexpr int kCategoryCount = static_cast<int>(kCategories.size());

}  // namespace kolbenhub
