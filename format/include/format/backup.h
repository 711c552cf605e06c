#pragma once

// Backups: before every write the file's content is kept beside it, under its own name
// followed by ".~" and the first free number from 1. A backup is complete or absent under its
// name, and none is ever overwritten or removed.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "format/disk.h"

namespace kolbenhub {

std::filesystem::path BackupName(const std::filesystem::path& file, unsigned long number);

// A backup's name taken apart: the file it keeps (its name without ".~" and the number) and the
// number's digits as written. Nothing for a name that is no backup's.
struct BackupNameParts {
    std::filesystem::path of;
    std::filesystem::path::string_type number;
};
std::optional<BackupNameParts> SplitBackupName(const std::filesystem::path& backup);

// The first backup name from ".~1" on under which nothing exists: no file, no folder, no link,
// not even one that leads nowhere.
std::filesystem::path NextBackupName(const std::filesystem::path& file);

struct KeptBackup {
    std::filesystem::path name;  // the backup made, or the name it was to have
    Refusal problem;             // why it could not be made; nothing when it was
};

// Writes the bytes, the file's content as just read, as the file's next backup with the
// file's permissions: under the temporary name first, put on the disk, then given the first
// free backup name, and that name put on the disk too before it returns, so that the file is
// never changed while its backup could still be lost. When a step fails, nothing is left under
// a backup name, or, where only the folder could not be synced, the complete backup.
KeptBackup KeepBackup(const Disk& disk, const std::filesystem::path& file,
                      std::span<const std::uint8_t> bytes);

}  // namespace kolbenhub
