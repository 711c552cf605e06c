/*
 * Puts a tuning block's values into a copy of the loaded bytes, corrects its checksums if asked,
 * and hands both versions to ReplaceWithBackup, which writes only if the file still equals the
 * loaded bytes.
 */
#include "format/save_writer.h"

#include <vector>

#include "format/byte_patch.h"
#include "format/categories.h"
#include "format/save_checksums.h"
#include "format/save_file.h"
#include "format/save_layout.h"

namespace kolbenhub {

namespace {

std::vector<BytePatch> TuningPatches(const TuningBlock& bytes) {
    const auto blockOffset = static_cast<std::size_t>(bytes.blockOffset);
    std::vector<BytePatch> patches;
    for (int category = 0; category < kCategoryCount; ++category) {
        // Every level is patched, changed or not, at its category's offset within the block.
        patches.push_back(
            {blockOffset + kCategories[category].levelOffset, bytes.levels[category]});
    }
    patches.push_back({blockOffset + layout::kJunkmanOffset, bytes.junkman});
    return patches;
}

}  // namespace

WriteOutcome WriteChanges(const Disk& disk, const std::filesystem::path& save,
                          std::span<const std::uint8_t> loaded, const TuningBlock& bytes,
                          ChecksumUpkeep checksums) {
    SaveBytes changed(loaded.begin(), loaded.end());
    ApplyPatches(changed, TuningPatches(bytes));
    const bool correct = checksums == ChecksumUpkeep::Correct;
    if (correct) {
        // After the tuning patches, since the checksums have to be worked out over the new levels.
        ApplyPatches(changed, ChecksumCorrections(changed));
    }
    WriteOutcome outcome = ReplaceWithBackup(disk, save, loaded, changed);
    // Stays false when the write failed.
    outcome.checksumsCorrected = correct && outcome.status == WriteStatus::Saved;
    return outcome;
}

}  // namespace kolbenhub
