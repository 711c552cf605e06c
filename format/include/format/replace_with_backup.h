#pragma once

// The one way the program changes a save game: under the folder's write turn, the file read
// once and compared with what the change was made from, a backup of those bytes, then the new
// content put in the file's place whole, if the file is still as it was read.

#include <cstdint>
#include <filesystem>
#include <span>

#include "format/disk.h"

namespace kolbenhub {

enum class WriteStatus {
    Saved,
    SaveGameMissing,      // nothing was written
    SizeChanged,          // no longer the size of a save game; nothing was written
    Unreadable,           // nothing was written
    ChangedSinceLoading,  // other bytes than those expected; the save game was not replaced
    WriteProtected,       // the file or its folder refuses the new file; nothing was written
    Busy,                 // another writer kept the folder's turn; nothing was written
    BackupFailed,         // nothing was written
    WriteFailed,          // the backup is complete; the save game is as it was
};

struct WriteOutcome {
    WriteStatus status;
    std::filesystem::path backup;  // the backup made, or the name it was to have
    Refusal problem;               // why the file could not be read, backed up or replaced
    bool checksumsCorrected = false;
};

// What a write says of a file it could not read: gone, or unreadable and why.
WriteOutcome UnreadOutcome(FileProblem problem);

// Replaces the file's content by `replacement` after a backup, only while it holds exactly
// `expected`: a change worked out from other bytes could undo what another program wrote.
WriteOutcome ReplaceWithBackup(const Disk& disk, const std::filesystem::path& file,
                               std::span<const std::uint8_t> expected,
                               std::span<const std::uint8_t> replacement);

}  // namespace kolbenhub
