#pragma once

// Car tables for the tests.

#include <cstdint>

#include "format/car_table.h"
#include "support/save_builder.h"

namespace kolbenhub::test {

// The key of car n in NumberedCars: two bytes that no other car of that table shares.
KeyBytes NumberedKey(int carIndex);

// Cars "Wagen 1" to "Wagen <count>", each with its NumberedKey, so that a car's CarIndex
// chooses its level group and Junkman lock.
CarTable NumberedCars(int count);

}  // namespace kolbenhub::test
