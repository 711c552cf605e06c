#pragma once

// The temporary folder of tools/ (tools/include/tools/temp_folder.h), under the name the tests
// use.

#include "tools/temp_folder.h"

namespace kolbenhub::test {

using tools::TempFolder;

}  // namespace kolbenhub::test
