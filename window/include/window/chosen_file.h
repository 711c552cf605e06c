#pragma once

#include <filesystem>

#include "editor/chosen_file.h"

namespace kolbenhub {

// A file named by its path, made absolute as the system resolves it: a ".." after a symbolic
// link leads where the link's target leads, so it is kept, never cut off with the name before.
ChosenFile ChosenFileAt(const std::filesystem::path& path);

}  // namespace kolbenhub
