// Saving: the selected car's tuning goes back into the save game on disk.

#include <utility>

#include "editor/editor.h"
#include "rules/junkman.h"

namespace kolbenhub {

Messages Editor::SaveChanges() {
    const std::optional<TuningBlock> bytes = EditedTuning();
    const std::optional<std::size_t> saved = std::exchange(session_.editedRow, std::nullopt);
    const LoadedSaveGame* loaded = session_.Loaded();
    if (!bytes || loaded == nullptr) {
        return {};
    }
    const ChecksumUpkeep checksums =
        loaded->checksumsHeld ? ChecksumUpkeep::Correct : ChecksumUpkeep::Keep;
    const WriteOutcome outcome =
        WriteChanges(disk_, loaded->path, loaded->bytes, *bytes, checksums);
    Report(outcome);
    const ChosenFile file{loaded->path, loaded->name};
    if (outcome.status == WriteStatus::Saved) {
        // The list shows what the file now holds, the saved car marked again; saving again
        // takes a new click on it.
        if (LoadSaveGame(file) && *saved < session_.Rows().size()) {
            session_.selectedRow = saved;
        }
    } else if (outcome.status == WriteStatus::ChangedSinceLoading) {
        // The car may have moved: the player picks it again from what the file now holds.
        LoadSaveGame(file);
    }
    return Told();
}

std::optional<TuningBlock> Editor::EditedTuning() const {
    if (!session_.editedRow) {
        return std::nullopt;
    }
    const TuningBlock& stored = *session_.Rows()[*session_.editedRow].record.block;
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
            Tell(messages::Saved(outcome.backup, outcome.checksumsCorrected));
            return;
        case WriteStatus::SaveGameMissing:
            Tell(messages::SaveTargetMissing());
            return;
        case WriteStatus::SizeChanged:
            Tell(messages::SaveTargetChanged());
            return;
        case WriteStatus::ChangedSinceLoading:
            Tell(messages::SaveTargetChangedSinceLoading());
            return;
        case WriteStatus::Unreadable:
            Tell(messages::SaveTargetUnreadable(outcome.problem));
            return;
        case WriteStatus::WriteProtected:
            Tell(messages::SaveTargetWriteProtected(outcome.problem));
            return;
        case WriteStatus::Busy:
            Tell(messages::SaveTargetBusy());
            return;
        case WriteStatus::BackupFailed:
            Tell(messages::BackupFailed(outcome.backup, outcome.problem));
            return;
        case WriteStatus::WriteFailed:
            Tell(messages::WriteFailed(outcome.backup, outcome.problem));
            return;
    }
}

}  // namespace kolbenhub
