#pragma once

// Seeded random car tables and save games on which car records are easy to find by accident:
// long runs of zero bytes, short keys from a handful of byte values, keys shared by two cars
// or being the start of another car's key, records close together and close to the end.

#include <cstdint>
#include <vector>

#include "format/car_table.h"
#include "format/save_file.h"

namespace kolbenhub::test {

struct RandomSearchCase {
    std::vector<CarTableEntry> cars;
    SaveBytes save;
    std::uint8_t filter = 0;
};

RandomSearchCase MakeRandomSearchCase(std::uint32_t seed);

}  // namespace kolbenhub::test
