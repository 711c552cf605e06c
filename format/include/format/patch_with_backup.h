#pragma once

// The one way the editor changes a save game: a backup first, on the disk, then the bytes.

#include <filesystem>
#include <span>

#include "format/byte_patch.h"
#include "format/disk.h"

namespace kolbenhub {

enum class PatchStatus {
    Written,
    BackupFailed,  // nothing was written
    WriteFailed,   // the backup is complete; the file may hold some of the bytes
};

struct PatchOutcome {
    PatchStatus status;
    std::filesystem::path backup;  // the backup made, or the name it was to have
};

// Copies `current`, the file's bytes as just read, to the file's next backup name, then writes
// the patches into the file in place.
PatchOutcome PatchWithBackup(const Disk& disk, const std::filesystem::path& file,
                             std::span<const std::uint8_t> current,
                             std::span<const BytePatch> patches);

}  // namespace kolbenhub
