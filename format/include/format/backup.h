#pragma once

// Backups: before every save the save game is copied beside itself, to its own name followed
// by ".~" and the first free number from 1. No backup is ever overwritten or removed.

#include <filesystem>

namespace kolbenhub {

std::filesystem::path BackupName(const std::filesystem::path& save, unsigned long number);

// The first backup name from ".~1" on at which no file exists. A folder does not count as
// taken, so the copy onto it fails and the save stops there.
std::filesystem::path NextBackupName(const std::filesystem::path& save);

// Copies the save game to a new file of that name; false, with nothing left behind, when
// the copy is refused or incomplete.
bool MakeBackup(const std::filesystem::path& save, const std::filesystem::path& backup);

}  // namespace kolbenhub
