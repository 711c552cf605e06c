#pragma once

// The command line's `--restore-backup`: the save game a backup belongs to put back to the
// backup's state, its present state kept first, without a window, with a report in German.

#include <filesystem>

#include "app/command_report.h"
#include "format/disk.h"

namespace kolbenhub {

// Restores the save game whose backup `backup` is (its name without ".~N"), as the window
// restores it. A name that is no backup's, or a restore that is refused or fails, changes
// nothing and ends with kExitTrouble.
CommandReport RestoreBackupFile(const Disk& disk, const std::filesystem::path& backup);

}  // namespace kolbenhub
