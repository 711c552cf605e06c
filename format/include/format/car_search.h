#pragma once

// Finding the player's cars in a save game.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "format/car_row.h"
#include "format/car_table.h"

namespace kolbenhub {

// One row per car record found: the cars in table order, each car's records in file order.
// A car's record is its key between three zero bytes and the filter byte; the search for the
// next record of the same car resumes 18 bytes behind the start of the last one.
//
// Nothing when a record's data-set number would lie beyond the end of the save game.
std::optional<std::vector<CarRow>> FindCarRows(const CarTable& table,
                                               std::span<const std::uint8_t> save,
                                               std::uint8_t filter);

}  // namespace kolbenhub
