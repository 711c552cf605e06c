/*
 * Checks a save game's checksums and corrects them on disk. Both entry points read the file, turn
 * away a foreign header and then ask ChecksumCorrections for patches, where an empty result means
 * the checksums hold. Only FixChecksums goes on to write, and the two helpers translate read and
 * write results into its own status.
 */
#include "format/checksum_files.h"

#include <vector>

#include "format/byte_patch.h"
#include "format/replace_with_backup.h"
#include "format/save_checksums.h"
#include "format/save_file.h"

namespace kolbenhub {

namespace {

// The fix's status for a file it could not read as a save game.
template <typename Status>
Status FromReadFailure(const ReadFailure& failure) {
    switch (failure) {
        case ReadFailure::Missing:
            return Status::Missing;
        case ReadFailure::WrongSize:
            return Status::NotASaveGame;
        case ReadFailure::Unreadable:
            break;
    }
    return Status::Unreadable;
}

// The switch has no default, so a compiler that warns of unhandled enumerators can point out a new
// status; WriteFailed leaves by `break` to the shared return at the end.
ChecksumFix FixOf(WriteStatus status) {
    switch (status) {
        case WriteStatus::Saved:
            return ChecksumFix::Corrected;
        case WriteStatus::SaveGameMissing:
            return ChecksumFix::Missing;
        case WriteStatus::SizeChanged:
            return ChecksumFix::NotASaveGame;
        case WriteStatus::Unreadable:
            return ChecksumFix::Unreadable;
        case WriteStatus::ChangedSinceLoading:
            return ChecksumFix::ChangedMeanwhile;
        case WriteStatus::WriteProtected:
            return ChecksumFix::WriteProtected;
        case WriteStatus::Busy:
            return ChecksumFix::Busy;
        case WriteStatus::BackupFailed:
            return ChecksumFix::BackupFailed;
        case WriteStatus::WriteFailed:
            break;
    }
    return ChecksumFix::WriteFailed;
}

}  // namespace

std::variant<ChecksumCheck, ReadFailure> CheckChecksums(const std::filesystem::path& save) {
    const auto read = ReadSaveGame(save);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        return *failure;
    }
    const SaveBytes& bytes = std::get<SaveBytes>(read);
    // Comes before the checksums are computed, so a foreign file is reported as such and not as
    // one whose checksums fail.
    if (!HasGameHeader(bytes)) {
        return ChecksumCheck::ForeignHeader;
    }
    return ChecksumCorrections(bytes).empty() ? ChecksumCheck::Hold : ChecksumCheck::DoNotHold;
}

ChecksumFixOutcome FixChecksums(const Disk& disk, const std::filesystem::path& save) {
    const auto read = ReadSaveGame(save);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        return {FromReadFailure<ChecksumFix>(*failure), {}, failure->problem};
    }
    const SaveBytes& bytes = std::get<SaveBytes>(read);
    if (!HasGameHeader(bytes)) {
        return {ChecksumFix::ForeignHeader, {}, {}};
    }
    const std::vector<BytePatch> corrections = ChecksumCorrections(bytes);
    // Returning here keeps a save game that needs no correction from being rewritten or backed up.
    if (corrections.empty()) {
        return {ChecksumFix::AlreadyHeld, {}, {}};
    }
    // Patched in a copy, because the bytes as read are still needed for the call below.
    SaveBytes corrected = bytes;
    ApplyPatches(corrected, corrections);
    // `bytes` is the content the file is expected to hold still; a ChangedSinceLoading result
    // reaches the caller as ChangedMeanwhile.
    WriteOutcome written = ReplaceWithBackup(disk, save, bytes, corrected);
    return {FixOf(written.status), std::move(written.backup), written.problem};
}

}  // namespace kolbenhub
