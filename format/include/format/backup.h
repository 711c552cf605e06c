#pragma once

// Backups: before every save the save game is copied beside itself, to its own name followed
// by ".~" and the first free number from 1. No backup is ever overwritten or removed.

#include <cstdint>
#include <filesystem>
#include <span>

#include "format/disk.h"

namespace kolbenhub {

std::filesystem::path BackupName(const std::filesystem::path& save, unsigned long number);

// The first backup name from ".~1" on at which no file exists. A folder does not count as
// taken, so creating the backup there fails and the save stops.
std::filesystem::path NextBackupName(const std::filesystem::path& save);

// Writes the save game's bytes, as just read from the disk, to a new file of that name, and
// has the system put the file and its name on the disk before it returns, so that the save
// game is never changed while its backup could still be lost. False, with nothing left
// behind, when any step is refused or the name has been taken meanwhile.
bool MakeBackup(const Disk& disk, std::span<const std::uint8_t> save,
                const std::filesystem::path& backup);

}  // namespace kolbenhub
