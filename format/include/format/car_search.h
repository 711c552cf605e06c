#pragma once

// Finding the player's cars in a save game.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "format/car_table.h"
#include "format/tuning_block.h"

namespace kolbenhub {

// One record of a car in the save game.
struct CarRecord {
    std::size_t carIndex = 0;  // the car's place in the car table, from 1
    std::uint32_t offset = 0;  // where the record starts
    std::uint8_t dataSet = 0;
    // Nothing for a data set from 88 on: the game keeps no block for a second car of a kind.
    std::optional<TuningBlock> block;

    bool operator==(const CarRecord&) const = default;
};

// Every record found: the cars in table order, each car's records in file order. A car's
// record is its key between three zero bytes and the filter byte; the search for the next
// record of the same car resumes 18 bytes behind the start of the last one.
//
// Nothing when a record's data-set number would lie beyond the end of the save game.
std::optional<std::vector<CarRecord>> FindCarRecords(const CarTable& table,
                                                     std::span<const std::uint8_t> save,
                                                     std::uint8_t filter);

// The eight tuning bytes of the data block at `blockOffset`, which must lie in the save game.
TuningBlock ReadTuningBlock(std::span<const std::uint8_t> save, std::int64_t blockOffset);

}  // namespace kolbenhub
