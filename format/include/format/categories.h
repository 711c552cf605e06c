#pragma once

// The seven tuning categories, in the order the whole program uses them: the level lists and
// Junkman boxes of the tuning frame, the level columns of the car list and the bytes a save
// writes. Everything the program knows about a category is in this one table.

#include <array>
#include <cstdint>
#include <string_view>

namespace kolbenhub {

enum Category : int { Motor, Getriebe, Fahrwerk, Nitro, Reifen, Bremsen, Turbo };

struct CategoryFacts {
    std::string_view name;
    // Where the category's level byte lies inside a car's data block.
    int levelOffset;
    // The category's bit in the Junkman byte: bit k belongs to the level byte at 288 + 4 k.
    std::uint8_t junkmanWeight;
};

inline constexpr std::array<CategoryFacts, 7> kCategories = {{
    {"Motor", 304, 16},
    {"Getriebe", 300, 8},
    {"Fahrwerk", 296, 4},
    {"Nitro", 312, 64},
    {"Reifen", 288, 1},
    {"Bremsen", 292, 2},
    {"Turbo", 308, 32},
}};

inline constexpr int kCategoryCount = static_cast<int>(kCategories.size());

}  // namespace kolbenhub
