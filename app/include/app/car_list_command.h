#pragma once

// The command line's `--install-car-list`: a car list adopted as the player's own without a
// window, with a report in German.

#include <filesystem>
#include <optional>

#include "app/command_report.h"
#include "format/disk.h"

namespace kolbenhub {

// Copies `file` into `ownFolder` as the player's own car list, the earlier one kept as a
// numbered backup. A file that is no car list, or a list that cannot be written, changes
// nothing and ends with kExitTrouble.
CommandReport InstallCarList(const Disk& disk, const std::filesystem::path& file,
                             const std::optional<std::filesystem::path>& ownFolder);

}  // namespace kolbenhub
