#pragma once

// Save games that match the sample car list the program ships (data/Cardata.bin).

#include "support/save_builder.h"
#include "tools/sample_keys.h"

namespace kolbenhub::test {

using tools::SampleKey;

// A save game for the sample car list. Career cars: car 2 ("Kestrel KX 20", every level up to
// "Ultimate") in data set 1 with levels 4 1 2 3 0 2 1 and the Junkman engine and nitro, then
// car 4 twice, in data sets 2 and 88. The player's own: car 5 in data set 3.
SaveBuilder SampleSave();

}  // namespace kolbenhub::test
