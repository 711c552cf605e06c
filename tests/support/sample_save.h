#pragma once

// Save games that match the tests' sample car list (tests/support/sample_car_list.bin).

#include "support/sample_keys.h"
#include "support/save_builder.h"

namespace kolbenhub::test {

// A save game for the sample car list. Career cars: car 2 ("Kestrel KX 20", every level up to
// "Ultimate") in data set 1 with levels 4 1 2 3 0 2 1 and the Junkman engine and nitro, then
// car 4 twice, in data sets 2 and 88. The player's own: car 5 in data set 3.
SaveBuilder SampleSave();

}  // namespace kolbenhub::test
