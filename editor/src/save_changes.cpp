// Saving: the selected car's tuning goes back into the save game on disk.

#include "editor/editor.h"
#include "rules/junkman.h"

namespace kolbenhub {

void Editor::SaveChanges() {
    session_.saveEnabled = false;
    const std::optional<TuningBlock> bytes = EditedTuning();
    if (!bytes) {
        return;
    }
    const ChecksumUpkeep checksums =
        session_.checksumsHeld ? ChecksumUpkeep::Correct : ChecksumUpkeep::Keep;
    const WriteOutcome outcome =
        WriteChanges(disk_, session_.path, session_.loaded, *bytes, checksums);
    Report(outcome);
    const std::optional<std::size_t> saved = session_.selectedRow;
    if (outcome.status == WriteStatus::Saved) {
        // The list shows what the file now holds, the saved car marked again.
        if (LoadSaveGame() && saved && *saved < session_.rows.size()) {
            session_.selectedRow = saved;
        }
    } else if (outcome.status == WriteStatus::ChangedSinceLoading) {
        // The car may have moved: the player picks it again from what the file now holds.
        LoadSaveGame();
    }
}

std::optional<TuningBlock> Editor::EditedTuning() const {
    if (!session_.selectedRow || *session_.selectedRow >= session_.rows.size()) {
        return std::nullopt;
    }
    const CarRow& row = session_.rows[*session_.selectedRow];
    if (!row.record || !row.record->block) {
        return std::nullopt;
    }
    const TuningBlock& stored = *row.record->block;
    TuningBlock bytes{stored.blockOffset, {}, 0};
    JunkmanParts parts{};
    for (int category = 0; category < kCategoryCount; ++category) {
        const CategoryTuning& tuning = session_.tuning[category];
        // A car without level lists keeps its stored byte.
        bytes.levels[category] =
            tuning.level ? static_cast<std::uint8_t>(*tuning.level) : stored.levels[category];
        parts[category] = tuning.junkman;
    }
    bytes.junkman = JunkmanByte(parts);
    return bytes;
}

void Editor::Report(const WriteOutcome& outcome) {
    switch (outcome.status) {
        case WriteStatus::Saved:
            view_.Inform(messages::Saved(outcome.backup, outcome.checksumsCorrected));
            return;
        case WriteStatus::SaveGameMissing:
            view_.Inform(messages::SaveTargetMissing());
            return;
        case WriteStatus::SizeChanged:
            view_.Inform(messages::SaveTargetChanged());
            return;
        case WriteStatus::ChangedSinceLoading:
            view_.Inform(messages::SaveTargetChangedSinceLoading());
            return;
        case WriteStatus::BackupFailed:
            view_.Inform(messages::BackupFailed(outcome.backup));
            return;
        case WriteStatus::WriteFailed:
            view_.Inform(messages::WriteFailed(outcome.backup));
            return;
    }
}

}  // namespace kolbenhub
