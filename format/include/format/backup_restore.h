#pragma once

// Putting a backup back in the save game's place: the save game's present state kept first as
// its next backup, then the backup's bytes written in its place as a save writes them, all or
// nothing, and only while the save game still holds what the player saw.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "format/disk.h"
#include "format/replace_with_backup.h"
#include "format/save_file.h"

namespace kolbenhub {

struct RestoreOutcome {
    // Why the backup itself was refused: gone, unreadable, or not of a save game's size.
    std::optional<ReadFailure> backupRefused;
    // The save game's replacement, as a save's: `backup` names where its former state now lies.
    WriteOutcome written;
};

RestoreOutcome RestoreBackup(const Disk& disk, const std::filesystem::path& save,
                             const std::filesystem::path& backup,
                             std::span<const std::uint8_t> listed);

}  // namespace kolbenhub
