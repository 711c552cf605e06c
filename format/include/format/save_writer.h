#pragma once

// Writing a car's tuning back into the save game on disk, after a backup.

#include <array>
#include <cstdint>
#include <filesystem>

#include "format/categories.h"
#include "format/save_layout.h"

namespace kolbenhub {

// The eight bytes of one car: its seven levels, category 0 first, and its Junkman byte.
struct TuningBytes {
    std::int64_t datenStart = 0;
    std::array<std::uint8_t, kCategoryCount> levels{};
    std::uint8_t junkman = 0;
};

enum class WriteStatus {
    Saved,
    SaveGameMissing,  // nothing was written
    SaveGameChanged,  // no longer the size of a save game; nothing was written
    BackupFailed,     // nothing was written
    WriteFailed,      // the backup is complete; the save game may hold some of the bytes
};

struct WriteOutcome {
    WriteStatus status;
    std::filesystem::path backup;  // the backup made, or the name it was to have
};

// Copies the save game to its next backup name, then writes the eight bytes in place, in
// the order Motor, Getriebe, Fahrwerk, Nitro, Reifen, Bremsen, Turbo, Junkman.
WriteOutcome WriteChanges(const std::filesystem::path& save, const TuningBytes& bytes);

}  // namespace kolbenhub
