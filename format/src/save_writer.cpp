#include "format/save_writer.h"

#include <algorithm>

#include "format/backup.h"
#include "format/categories.h"
#include "format/patch_file.h"
#include "format/save_file.h"
#include "format/save_layout.h"

namespace kolbenhub {

namespace {

std::array<BytePatch, kCategoryCount + 1> Patches(const TuningBlock& bytes) {
    std::array<BytePatch, kCategoryCount + 1> patches{};
    for (int category = 0; category < kCategoryCount; ++category) {
        patches[category] = {bytes.start + kCategories[category].levelOffset,
                             bytes.levels[category]};
    }
    patches.back() = {bytes.start + layout::kJunkmanOffset, bytes.junkman};
    return patches;
}

}  // namespace

WriteOutcome WriteChanges(const std::filesystem::path& save, std::span<const std::uint8_t> loaded,
                          const TuningBlock& bytes) {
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
    if (!std::ranges::equal(current, loaded)) {
        return {WriteStatus::ChangedSinceLoading, {}};
    }
    const std::filesystem::path backup = NextBackupName(save);
    if (!MakeBackup(current, backup)) {
        return {WriteStatus::BackupFailed, backup};
    }
    const auto patches = Patches(bytes);
    if (!PatchFile(save, patches)) {
        return {WriteStatus::WriteFailed, backup};
    }
    return {WriteStatus::Saved, backup};
}

}  // namespace kolbenhub
