#include "format/checksum_files.h"

#include <vector>

#include "format/patch_with_backup.h"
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

}  // namespace

std::variant<ChecksumCheck, ReadFailure> CheckChecksums(const std::filesystem::path& save) {
    const auto read = ReadSaveGame(save);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        return *failure;
    }
    const SaveBytes& bytes = std::get<SaveBytes>(read);
    if (!HasGameHeader(bytes)) {
        return ChecksumCheck::ForeignHeader;
    }
    return ChecksumCorrections(bytes).empty() ? ChecksumCheck::Hold : ChecksumCheck::DoNotHold;
}

ChecksumFixOutcome FixChecksums(const Disk& disk, const std::filesystem::path& save) {
    const auto read = ReadSaveGame(save);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        return {FromReadFailure<ChecksumFix>(*failure), {}};
    }
    const SaveBytes& bytes = std::get<SaveBytes>(read);
    if (!HasGameHeader(bytes)) {
        return {ChecksumFix::ForeignHeader, {}};
    }
    const std::vector<BytePatch> corrections = ChecksumCorrections(bytes);
    if (corrections.empty()) {
        return {ChecksumFix::AlreadyHeld, {}};
    }
    PatchOutcome written = PatchWithBackup(disk, save, bytes, corrections);
    switch (written.status) {
        case PatchStatus::BackupFailed:
            return {ChecksumFix::BackupFailed, std::move(written.backup)};
        case PatchStatus::WriteFailed:
            return {ChecksumFix::WriteFailed, std::move(written.backup)};
        case PatchStatus::Written:
            break;
    }
    return {ChecksumFix::Corrected, std::move(written.backup)};
}

}  // namespace kolbenhub
