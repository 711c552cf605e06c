#pragma once

// The Junkman byte: one bit per tuning category, laid out as the save game keeps it.

#include <array>
#include <cstdint>

#include "format/categories.h"

namespace kolbenhub {

using JunkmanParts = std::array<bool, kCategoryCount>;  // category 0 first

// Parts of a valid byte (0 to 127).
JunkmanParts DecodeJunkman(std::uint8_t value);
std::uint8_t JunkmanByte(const JunkmanParts& parts);

}  // namespace kolbenhub
