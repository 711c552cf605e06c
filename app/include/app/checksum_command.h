#pragma once

// The command line's checksum options: checking or correcting save games file by file, with
// a report in German and an exit status as scripts expect it.

#include <filesystem>
#include <span>

#include "app/command_report.h"
#include "format/disk.h"

namespace kolbenhub {

enum class ChecksumCommand { Check, Fix };

CommandReport RunChecksumCommand(ChecksumCommand command,
                                 std::span<const std::filesystem::path> saves, const Disk& disk);

}  // namespace kolbenhub
