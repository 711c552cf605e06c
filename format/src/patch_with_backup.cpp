/*
 * Backs up the current bytes of a file before patching it, and leaves the file alone if the backup
 * fails.
 */
#include "format/patch_with_backup.h"

#include "format/backup.h"
#include "format/patch_file.h"

namespace kolbenhub {

PatchOutcome PatchWithBackup(const Disk& disk, const std::filesystem::path& file,
                             std::span<const std::uint8_t> current,
                             std::span<const BytePatch> patches) {
    std::filesystem::path backup = NextBackupName(file);
    // The backup is made from `current`, not read from the file again, so the caller has to pass
    // the content its patches were worked out from.
    if (!MakeBackup(disk, current, backup)) {
        return {PatchStatus::BackupFailed, std::move(backup)};
    }
    if (!PatchFile(disk, file, patches)) {
        return {PatchStatus::WriteFailed, std::move(backup)};
    }
    return {PatchStatus::Written, std::move(backup)};
}

}  // namespace kolbenhub
