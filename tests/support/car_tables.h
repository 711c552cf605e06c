#pragma once

// Car tables for the tests.

#include <cstdint>
#include <vector>

#include "format/car_table.h"
#include "support/save_builder.h"

namespace kolbenhub::test {

// The key of car n in NumberedCars: two bytes that no other car of that table shares.
KeyBytes NumberedKey(int carIndex);

// Cars "Wagen 1" to "Wagen <count>", each with its NumberedKey, so that a car's CarIndex
// chooses its level group and Junkman lock.
CarTable NumberedCars(int count);

// The table's cars in their order, each copied out of the table's buffers, to compare with
// the cars expected.
std::vector<CarTableEntry> EntriesOf(const CarTable& table);

}  // namespace kolbenhub::test
