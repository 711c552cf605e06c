/*
 * Runs the chosen checksum command over the save games in the order given and gathers one report.
 * A file that fails does not stop the ones after it. With no files the report stays empty and its
 * status fine.
 */
#include "app/checksum_command.h"

#include <algorithm>

#include "format/checksum_files.h"
#include "texts/texts.h"

namespace kolbenhub {

namespace {

int ExitStatusOf(const std::variant<ChecksumCheck, ReadFailure>& result) {
    const auto* check = std::get_if<ChecksumCheck>(&result);
    if (check == nullptr) {
        return kExitTrouble;
    }
    switch (*check) {
        case ChecksumCheck::Hold:
            return kExitFine;
        case ChecksumCheck::DoNotHold:
            return kExitChecksumsWrong;
        case ChecksumCheck::ForeignHeader:
            break;
    }
    return kExitTrouble;
}

int ExitStatusOf(ChecksumFix status) {
    return status == ChecksumFix::AlreadyHeld || status == ChecksumFix::Corrected ? kExitFine
                                                                                  : kExitTrouble;
}

// The worst status wins: wrong checksums (1), then an unreadable file (2), then a good one (0) end
// with 2. This relies on the statuses growing with severity. Wrong checksums are a result, not
// trouble, so their line goes to the output.
void Add(CommandReport& report, const std::string& line, int exitStatus) {
    (exitStatus == kExitTrouble ? report.errors : report.output) += line;
    report.exitStatus = std::max(report.exitStatus, exitStatus);
}

}  // namespace

CommandReport RunChecksumCommand(ChecksumCommand command,
                                 std::span<const std::filesystem::path> saves, const Disk& disk) {
    CommandReport report;
    for (const std::filesystem::path& save : saves) {
        if (command == ChecksumCommand::Check) {
            const std::variant<ChecksumCheck, ReadFailure> result = CheckChecksums(save);
            Add(report, command_line::CheckReport(save, result), ExitStatusOf(result));
        } else {
            const ChecksumFixOutcome outcome = FixChecksums(disk, save);
            Add(report, command_line::FixReport(save, outcome), ExitStatusOf(outcome.status));
        }
    }
    return report;
}

}  // namespace kolbenhub
