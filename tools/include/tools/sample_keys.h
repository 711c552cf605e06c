#pragma once

// The keys of the sample car list the program ships (data/Cardata.bin), which the demo save
// game and the tests' save games use.

#include "tools/save_builder.h"

namespace kolbenhub::tools {

// The sample car list's cars are found by "KH", their index and a check byte.
KeyBytes SampleKey(int carIndex);

}  // namespace kolbenhub::tools
