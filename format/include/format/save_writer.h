#pragma once

// Writing a car's tuning back into the save game on disk, after a backup.

#include <filesystem>

#include "format/tuning_block.h"

namespace kolbenhub {

enum class WriteStatus {
    Saved,
    SaveGameMissing,  // nothing was written
    SaveGameChanged,  // no longer the size of a save game; nothing was written
    BackupFailed,     // nothing was written
    WriteFailed,      // the backup is complete; the save game may hold some of the bytes
};

struct WriteOutcome {
    WriteStatus status;
    std::filesystem::path backup;  // the backup made, or the name it was to have
};

// Copies the save game to its next backup name, then writes the eight bytes in place, in
// the order Motor, Getriebe, Fahrwerk, Nitro, Reifen, Bremsen, Turbo, Junkman.
WriteOutcome WriteChanges(const std::filesystem::path& save, const TuningBlock& bytes);

}  // namespace kolbenhub
