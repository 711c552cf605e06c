#pragma once

// Save games of our own for the benchmarks: a player's, with a few dozen records, and the
// worst case the search has to cope with.

#include <cstddef>

#include "format/car_table.h"

namespace kolbenhub::bench {

// `records` career-car records of the table's first cars, spread over the front of an
// otherwise zeroed save game, each with its own data set and levels in its data block. Zero
// bytes fill most of a real save game too, so the three zero bytes before a key stand almost
// everywhere.
Bytes PlayerSave(const CarTable& cars, std::size_t records);

// Career-car records packed 16 bytes apart from the first byte to the last, of cars spread
// over the whole table, with nothing but zero bytes between the keys: every record leaves
// room for the three zero bytes of a pattern at 9 of its 16 positions, the most a save game
// this full of records allows. About 4,000 records.
Bytes DenseSave(const CarTable& cars);

}  // namespace kolbenhub::bench
