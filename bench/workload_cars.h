#pragma once

// Car tables of our own for the benchmarks: as many cars as asked, each with a distinct key of
// four bytes, as a car list file would give them.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "format/car_table.h"

namespace kolbenhub::bench {

// `count` cars (at most 255 * 255). No key byte is zero, so that a key can only be found where
// a generated save game put it, and the first bytes spread over the whole range, so that the
// search's look-up has to narrow down from every key.
std::vector<CarTableEntry> GeneratedCars(std::size_t count);

// The cars as the lines of a car list file ("KEY = Name" and CR LF).
std::string CarListText(std::span<const CarTableEntry> cars);

}  // namespace kolbenhub::bench
