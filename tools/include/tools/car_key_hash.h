#pragma once

// How the game makes a car's key: it hashes the names of the car's two records in its
// attribute database, the front end's name and the vehicle's, with Bob Jenkins' lookup2 hash
// (1996, public domain) and keeps both hashes as 32-bit little-endian numbers, in that order.

#include <cstdint>
#include <string_view>

#include "format/car_table.h"

namespace kolbenhub::tools {

// The value the game starts each of its name hashes with.
inline constexpr std::uint32_t kGameHashStart = 0xABCDEF00;

std::uint32_t Lookup2(std::string_view text, std::uint32_t start);

// The 8 bytes a save game holds for the car whose records carry these names.
Bytes GameCarKey(std::string_view frontend, std::string_view vehicle);

}  // namespace kolbenhub::tools
