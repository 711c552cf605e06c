#pragma once

// Writing a car's tuning back into the save game on disk, after a backup.

#include <filesystem>
#include <span>

#include "format/tuning_block.h"

namespace kolbenhub {

enum class WriteStatus {
    Saved,
    SaveGameMissing,      // nothing was written
    SizeChanged,          // no longer the size of a save game; nothing was written
    ChangedSinceLoading,  // other bytes than those loaded; nothing was written
    BackupFailed,         // nothing was written
    WriteFailed,          // the backup is complete; the save game may hold some of the bytes
};

struct WriteOutcome {
    WriteStatus status;
    std::filesystem::path backup;  // the backup made, or the name it was to have
};

// Copies the save game to its next backup name, then writes the eight bytes in place, in
// the order Motor, Getriebe, Fahrwerk, Nitro, Reifen, Bremsen, Turbo, Junkman. Only while the
// file still holds exactly the bytes `loaded`: the place of the eight bytes was found there,
// and after the game has saved meanwhile it may belong to another car.
WriteOutcome WriteChanges(const std::filesystem::path& save, std::span<const std::uint8_t> loaded,
                          const TuningBlock& bytes);

}  // namespace kolbenhub
