#pragma once

// The car search done the plain way, car by car, as the game's players have always known it
// to work: find the car's pattern from the first position on; while a record position r of 1
// or more results, list it and search again from r + 18. Slow, obvious, and the yardstick
// for the editor's one-pass search.

#include <cstdint>
#include <optional>
#include <vector>

#include "format/car_search.h"
#include "format/car_table.h"
#include "format/save_file.h"

namespace kolbenhub::test {

std::optional<std::vector<CarRecord>> ReferenceCarRecords(const CarTable& cars,
                                                          const SaveBytes& save,
                                                          std::uint8_t filter);

}  // namespace kolbenhub::test
