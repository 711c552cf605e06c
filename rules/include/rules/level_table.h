#pragma once

// Which tuning levels the game offers for each car: the table behind the seven level lists.
// A stored level is the position of the fitted level in the car's own list; 0 is "Serie".

#include <array>

#include "format/categories.h"

namespace kolbenhub {

// The five lists a category can offer, named by their length.
enum class LevelListKind { L1 = 1, L2, L3, L4, L5 };

using GroupLists = std::array<LevelListKind, kCategoryCount>;

// The lists of a level group (1 to 6, see car_rules.h), category 0 first.
const GroupLists& LevelGroupLists(int levelGroup);

}  // namespace kolbenhub
