#pragma once

// The command line's checksum options: checking or correcting save games file by file, with
// a report in German and an exit status as scripts expect it.

#include <filesystem>
#include <span>
#include <string>

#include "app/exit_status.h"
#include "format/disk.h"

namespace kolbenhub {

enum class ChecksumCommand { Check, Fix };

struct CommandReport {
    std::string output;  // the files that are or now are fine, or whose checksums do not hold
    std::string errors;  // the files that could not be checked or corrected
    int exitStatus = kExitFine;
};

CommandReport RunChecksumCommand(ChecksumCommand command,
                                 std::span<const std::filesystem::path> saves, const Disk& disk);

}  // namespace kolbenhub
