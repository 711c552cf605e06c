#pragma once

// The keys of the tests' invented sample car list (tests/support/sample_car_list.bin): cars
// that no game has, at every place the rules know, and a few beyond.

#include "support/save_builder.h"

namespace kolbenhub::test {

// The sample car list's cars are found by "KH", their index and a check byte.
KeyBytes SampleKey(int carIndex);

}  // namespace kolbenhub::test
