/*
 * Writes one tuning block into a save game that must still hold the bytes loaded earlier.
 * WriteChanges reads the file anew, compares it with the loaded bytes, turns the block into
 * single-byte patches and passes them to PatchWithBackup along with the bytes just read. Checksum
 * patches join them only when the caller asks for that upkeep. Failures come back as a
 * WriteStatus.
 */
#include "format/save_writer.h"

#include <algorithm>
#include <vector>

#include "format/backup.h"
#include "format/categories.h"
#include "format/patch_with_backup.h"
#include "format/save_checksums.h"
#include "format/save_file.h"
#include "format/save_layout.h"

namespace kolbenhub {

namespace {

std::vector<BytePatch> TuningPatches(const TuningBlock& bytes) {
    // Patch offsets count from the start of the save game, so the block's own offset goes into
    // each of them.
    const auto blockOffset = static_cast<std::size_t>(bytes.blockOffset);
    std::vector<BytePatch> patches;
    for (int category = 0; category < kCategoryCount; ++category) {
        patches.push_back(
            {blockOffset + kCategories[category].levelOffset, bytes.levels[category]});
    }
    patches.push_back({blockOffset + layout::kJunkmanOffset, bytes.junkman});
    return patches;
}

// The eight bytes, followed by the checksum fields they change.
std::vector<BytePatch> PatchesWithChecksums(const SaveBytes& current, const TuningBlock& bytes) {
    std::vector<BytePatch> patches = TuningPatches(bytes);
    // The corrections must be worked out from bytes that already hold the new tuning values. A
    // copy takes them, because WriteChanges still hands the unpatched bytes to PatchWithBackup.
    SaveBytes changed = current;
    ApplyPatches(changed, patches);
    const std::vector<BytePatch> checksums = ChecksumCorrections(changed);
    patches.insert(patches.end(), checksums.begin(), checksums.end());
    return patches;
}

}  // namespace

WriteOutcome WriteChanges(const Disk& disk, const std::filesystem::path& save,
                          std::span<const std::uint8_t> loaded, const TuningBlock& bytes,
                          ChecksumUpkeep checksums) {
    const auto onDisk = ReadSaveGame(save);
    if (const auto* failure = std::get_if<ReadFailure>(&onDisk)) {
        switch (*failure) {
            case ReadFailure::Missing:
                return {WriteStatus::SaveGameMissing, {}};
            case ReadFailure::WrongSize:
                return {WriteStatus::SizeChanged, {}};
            case ReadFailure::Unreadable:
                // What cannot be read cannot be copied either.
                return {WriteStatus::BackupFailed, NextBackupName(save)};
        }
    }
    const SaveBytes& current = std::get<SaveBytes>(onDisk);
    // A different length counts as a difference too. Without this check, choices made from the
    // loaded bytes would land in a save game that has changed since.
    if (!std::ranges::equal(current, loaded)) {
        return {WriteStatus::ChangedSinceLoading, {}};
    }
    const bool correct = checksums == ChecksumUpkeep::Correct;
    const std::vector<BytePatch> patches =
        correct ? PatchesWithChecksums(current, bytes) : TuningPatches(bytes);
    PatchOutcome written = PatchWithBackup(disk, save, current, patches);
    switch (written.status) {
        case PatchStatus::BackupFailed:
            return {WriteStatus::BackupFailed, std::move(written.backup)};
        case PatchStatus::WriteFailed:
            return {WriteStatus::WriteFailed, std::move(written.backup)};
        case PatchStatus::Written:
            break;
    }
    // The third field is true only if checksum corrections were among the patches.
    return {WriteStatus::Saved, std::move(written.backup), correct};
}

}  // namespace kolbenhub
