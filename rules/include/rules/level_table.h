#pragma once

// Which tuning levels the game offers for each car: the table behind the seven level lists.
// A stored level is the position of the fitted level in the car's own list; 0 is "Serie".

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "format/categories.h"
#include "format/save_layout.h"

namespace kolbenhub {

// The five lists a category can offer, named by their length.
enum class LevelListKind { L1 = 1, L2, L3, L4, L5 };

using GroupLists = std::array<LevelListKind, kCategoryCount>;

// Appended to the last entry of every list.
inline constexpr std::string_view kMaxMarker = " [max]";

// The level names of a list, position 0 first.
std::span<const std::string_view> LevelNames(LevelListKind kind);

// The lists of a car's level group, category 0 first; nothing for a car of no group.
std::optional<GroupLists> LevelGroupLists(long long carIndex);

}  // namespace kolbenhub
