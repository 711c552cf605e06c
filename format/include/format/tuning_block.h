#pragma once

#include <array>
#include <cstdint>

#include "format/categories.h"

namespace kolbenhub {

// The eight tuning bytes of a car's data block: its seven levels, category 0 first, and its
// Junkman byte. The search reads them, a save writes them.
struct TuningBlock {
    std::int64_t blockOffset = 0;  // where the car's data block starts
    std::array<std::uint8_t, kCategoryCount> levels{};
    std::uint8_t junkman = 0;

    bool operator==(const TuningBlock&) const = default;
};

}  // namespace kolbenhub
