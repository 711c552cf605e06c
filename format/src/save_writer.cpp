#include "format/save_writer.h"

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

bool HasSaveGameSize(const std::filesystem::path& save) {
    std::error_code error;
    return std::filesystem::file_size(save, error) == layout::kSaveSize && !error;
}

}  // namespace

WriteOutcome WriteChanges(const std::filesystem::path& save, const TuningBlock& bytes) {
    if (!FileExists(save)) {
        return {WriteStatus::SaveGameMissing, {}};
    }
    if (!HasSaveGameSize(save)) {
        return {WriteStatus::SaveGameChanged, {}};
    }
    const std::filesystem::path backup = NextBackupName(save);
    if (!MakeBackup(save, backup)) {
        return {WriteStatus::BackupFailed, backup};
    }
    const auto patches = Patches(bytes);
    if (!PatchFile(save, patches)) {
        return {WriteStatus::WriteFailed, backup};
    }
    return {WriteStatus::Saved, backup};
}

}  // namespace kolbenhub
