#pragma once

// Writing a car's tuning back into the save game on disk, after a backup.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>

#include "savegame/save_layout.h"

namespace kolbenhub {

// The eight bytes of one car: its seven levels, category 0 first, and its Junkman byte.
struct TuningBytes {
    std::int64_t datenStart = 0;
    std::array<std::uint8_t, layout::kCategoryCount> levels{};
    std::uint8_t junkman = 0;
};

enum class WriteStatus {
    Saved,
    SaveGameMissing,      // nothing was written
    SizeChanged,          // no longer the size of a save game; nothing was written
    ChangedSinceLoading,  // other bytes than those loaded; nothing was written
    BackupFailed,         // nothing was written
    WriteFailed,          // the backup is complete; the save game may hold some of the bytes
};

struct WriteOutcome {
    WriteStatus status;
    std::filesystem::path backup;  // the backup made, or the name it was to have
};

// Copies the save game to its next backup name, then writes the eight bytes in place, in
// the order Motor, Getriebe, Fahrwerk, Nitro, Reifen, Bremsen, Turbo, Junkman. Only while the
// file still holds exactly the bytes `loaded`: the place of the eight bytes was found there,
// and after the game has saved meanwhile it may belong to another car.
WriteOutcome WriteChanges(const std::filesystem::path& save, std::span<const std::uint8_t> loaded,
                          const TuningBytes& bytes);

}  // namespace kolbenhub
