#pragma once

// The seven tuning categories, in the order the whole program uses them: the level lists and
// Junkman boxes of the tuning frame, the level columns of the car list and the bytes a save
// writes. Everything the program knows about a category is in this one table.

#include <array>
#include <cstdint>

namespace kolbenhub {

enum Category : int { Engine, Gearbox, Suspension, Nitro, Tyres, Brakes, Turbo };

struct CategoryFacts {
    // Where the category's level byte lies inside a car's data block.
    int levelOffset;
    // The category's bit in the Junkman byte: bit k belongs to the level byte at 288 + 4 k.
    std::uint8_t junkmanWeight;
};

inline constexpr std::array<CategoryFacts, 7> kCategories = {{
    {304, 16},  // Engine
    {300, 8},   // Gearbox
    {296, 4},   // Suspension
    {312, 64},  // Nitro
    {288, 1},   // Tyres
    {292, 2},   // Brakes
    {308, 32},  // Turbo
}};

inline constexpr int kCategoryCount = static_cast<int>(kCategories.size());

}  // namespace kolbenhub
