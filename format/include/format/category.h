#pragma once

#include <array>
#include <string_view>

#include "format/save_layout.h"

namespace kolbenhub {

// Index of a tuning category in the level lists, the Junkman boxes and the level columns.
enum Category : int { Motor, Getriebe, Fahrwerk, Nitro, Reifen, Bremsen, Turbo };

inline constexpr std::array<std::string_view, layout::kCategoryCount> kCategoryNames = {
    "Motor", "Getriebe", "Fahrwerk", "Nitro", "Reifen", "Bremsen", "Turbo"};

}  // namespace kolbenhub
