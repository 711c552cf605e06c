#pragma once

// The Junkman byte: one bit per tuning category, laid out as the save game keeps it, and
// the cars that cannot take some of the parts.

#include <array>
#include <cstdint>

#include "format/save_layout.h"

namespace kolbenhub {

using JunkmanParts = std::array<bool, layout::kCategoryCount>;  // category 0 first

// Parts of a valid byte (0 to 127).
JunkmanParts DecodeJunkman(std::uint8_t value);
std::uint8_t JunkmanByte(const JunkmanParts& parts);

enum class JunkmanLock { None, TurboOnly, AllParts };

JunkmanLock LockGroup(long long carIndex);

}  // namespace kolbenhub
