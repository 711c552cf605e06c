#pragma once

// The save-game builder of tools/ (tools/include/tools/save_builder.h), under the names the
// tests use.

#include "tools/save_builder.h"

namespace kolbenhub::test {

using tools::BlockPosition;
using tools::KeyBytes;
using tools::LevelBytes;
using tools::SaveBuilder;

}  // namespace kolbenhub::test
