#pragma once

// The command line's checksum options: checking or correcting save games file by file, with
// a report in German and an exit status as scripts expect it.

#include <filesystem>
#include <span>
#include <string>

#include "format/disk.h"

namespace kolbenhub {

enum class ChecksumCommand { Check, Fix };

// Exit statuses: every file is fine; a checked file's checksums do not hold; a file is not a
// save game of the game's layout, cannot be read, or cannot be backed up or written.
inline constexpr int kExitFine = 0;
inline constexpr int kExitChecksumsWrong = 1;
inline constexpr int kExitTrouble = 2;

struct CommandReport {
    std::string output;  // the files that are or now are fine, or whose checksums do not hold
    std::string errors;  // the files that could not be checked or corrected
    int exitStatus = kExitFine;
};

CommandReport RunChecksumCommand(ChecksumCommand command,
                                 std::span<const std::filesystem::path> saves, const Disk& disk);

}  // namespace kolbenhub
