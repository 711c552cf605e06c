#pragma once

// Writing a car's tuning back into the save game on disk, after a backup.

#include <filesystem>
#include <span>

#include "format/disk.h"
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

// Whether a save also brings the game's checksums up to date: only for a save game whose
// checksums held when it was loaded (see save_checksums.h).
enum class ChecksumUpkeep { Keep, Correct };

struct WriteOutcome {
    WriteStatus status;
    std::filesystem::path backup;  // the backup made, or the name it was to have
    bool checksumsCorrected = false;
};

// Copies the save game to its next backup name, then writes the eight bytes in place, in
// the order Motor, Getriebe, Fahrwerk, Nitro, Reifen, Bremsen, Turbo, Junkman, and where asked
// the checksum fields they change. Only while the file still holds exactly the bytes `loaded`:
// the place of the eight bytes was found there, and after the game has saved meanwhile it may
// belong to another car.
WriteOutcome WriteChanges(const Disk& disk, const std::filesystem::path& save,
                          std::span<const std::uint8_t> loaded, const TuningBlock& bytes,
                          ChecksumUpkeep checksums);

}  // namespace kolbenhub
