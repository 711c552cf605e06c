#pragma once

// Which tuning levels the game offers for each car: the table behind the seven level lists.
// A stored level is the position of the fitted level in the car's own list; 0 is "Serie".

#include <array>
#include <cstddef>

#include "format/categories.h"

namespace kolbenhub {

// The five lists a category can offer. Each starts with the stock level and ends with the
// highest; they differ in the lowest level above stock, and their values are their lengths.
enum class LevelList {
    StockOnly = 1,  // no tuning in this category
    StockAndUltimate,
    FromSuperPro,
    FromPro,
    FromRace,
};

constexpr std::size_t LevelCount(LevelList list) {
    return static_cast<std::size_t>(list);
}

using GroupLists = std::array<LevelList, kCategoryCount>;

inline constexpr int kLevelGroupCount = 6;

// The lists of a level group (1 to kLevelGroupCount, see car_rules.h), category 0 first.
const GroupLists& LevelGroupLists(int levelGroup);

}  // namespace kolbenhub
