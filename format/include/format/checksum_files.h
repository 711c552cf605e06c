#pragma once

// Checking and correcting the checksums of save games on disk, file by file, without the
// editor's window: for save games that another tool has changed.

#include <filesystem>
#include <variant>

#include "format/disk.h"
#include "format/file_problem.h"
#include "format/save_file.h"

namespace kolbenhub {

enum class ChecksumCheck {
    Hold,
    DoNotHold,      // a stored value differs from the computed one
    ForeignHeader,  // the size of a save game, but not the game's header: nothing to compute
};

// What the checksums of a save game are, or why the file is none to check.
std::variant<ChecksumCheck, ReadFailure> CheckChecksums(const std::filesystem::path& save);

enum class ChecksumFix {
    AlreadyHeld,  // nothing written, no backup made
    Corrected,
    ForeignHeader,  // refused: nothing written, no backup made
    Missing,
    NotASaveGame,
    Unreadable,
    ChangedMeanwhile,  // written by another program while it was fixed: not replaced
    WriteProtected,    // nothing written, no backup made
    Busy,              // another writer kept the folder's turn: nothing written
    BackupFailed,      // nothing written
    WriteFailed,       // the backup is complete; the save game is as it was
};

struct ChecksumFixOutcome {
    ChecksumFix status;
    std::filesystem::path backup;  // the backup made, or the name it was to have
    Refusal problem;               // why it could not be read, backed up or replaced
};

// Makes the checksums of a save game with the game's header hold: after a backup as a save
// makes it, the save game is replaced whole by itself with the wrong checksum fields put right.
ChecksumFixOutcome FixChecksums(const Disk& disk, const std::filesystem::path& save);

}  // namespace kolbenhub
