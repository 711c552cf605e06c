#pragma once

// Writing a car's tuning back into the save game on disk, after a backup.

#include <filesystem>
#include <span>

#include "format/disk.h"
#include "format/replace_with_backup.h"
#include "format/tuning_block.h"

namespace kolbenhub {

// Whether a save also brings the game's checksums up to date: only for a save game whose
// checksums held when it was loaded (see save_checksums.h).
enum class ChecksumUpkeep { Keep, Correct };

// Replaces the save game, after a backup, by the bytes `loaded` with the eight bytes of the
// car, Motor, Getriebe, Fahrwerk, Nitro, Reifen, Bremsen, Turbo and Junkman, and where asked
// the checksum fields they change. Only while the file still holds exactly the bytes
// `loaded`: the place of the eight bytes was found there, and after the game has saved
// meanwhile it may belong to another car.
WriteOutcome WriteChanges(const Disk& disk, const std::filesystem::path& save,
                          std::span<const std::uint8_t> loaded, const TuningBlock& bytes,
                          ChecksumUpkeep checksums);

}  // namespace kolbenhub
