#include "editor/save_changes.h"

#include "format/categories.h"
#include "rules/junkman.h"

namespace kolbenhub {

void SaveChanges::cmdSave_Click() {
    controls_.cmdSave.SetEnabled(false);
    const std::optional<TuningBlock> bytes = SelectedTuning();
    if (!bytes) {
        return;
    }
    const ChecksumUpkeep checksums =
        state_.ChecksumsHeld ? ChecksumUpkeep::Correct : ChecksumUpkeep::Keep;
    const WriteOutcome outcome =
        WriteChanges(disk_, state_.SavePath, state_.SaveBuffer, *bytes, checksums);
    Report(outcome);
    if (outcome.status == WriteStatus::Saved) {
        ReloadAndReselect();
    } else if (outcome.status == WriteStatus::ChangedSinceLoading) {
        // The car may have moved: the player picks it again from what the file now holds.
        Reload();
    }
}

std::optional<TuningBlock> SaveChanges::SelectedTuning() const {
    const std::size_t index = state_.SelectedRowIndex;
    if (index < 1 || index > controls_.lvCars.RowCount()) {
        return std::nullopt;
    }
    const CarRow& row = controls_.lvCars.Row(index - 1);
    if (!row.record || !row.record->block) {
        return std::nullopt;
    }
    const TuningBlock& stored = *row.record->block;
    TuningBlock bytes{stored.start, {}, 0};
    std::array<bool, kCategoryCount> junk{};
    for (int category = 0; category < kCategoryCount; ++category) {
        // A list without a selected entry (a car without level lists) keeps the stored byte.
        const std::optional<std::size_t> selected = controls_.cmbTuning[category]->Selected();
        bytes.levels[category] =
            selected ? static_cast<std::uint8_t>(*selected) : stored.levels[category];
        junk[category] = controls_.chkJunk[category]->IsChecked();
    }
    bytes.junkman = JunkmanByte(junk);
    return bytes;
}

void SaveChanges::Report(const WriteOutcome& outcome) {
    switch (outcome.status) {
        case WriteStatus::Saved:
            controls_.messages.Inform(messages::Saved(outcome.backup, outcome.checksumsCorrected));
            return;
        case WriteStatus::SaveGameMissing:
            controls_.messages.Inform(messages::SaveTargetMissing());
            return;
        case WriteStatus::SizeChanged:
            controls_.messages.Inform(messages::SaveTargetChanged());
            return;
        case WriteStatus::ChangedSinceLoading:
            controls_.messages.Inform(messages::SaveTargetChangedSinceLoading());
            return;
        case WriteStatus::BackupFailed:
            controls_.messages.Inform(messages::BackupFailed(outcome.backup));
            return;
        case WriteStatus::WriteFailed:
            controls_.messages.Inform(messages::WriteFailed(outcome.backup));
            return;
    }
}

bool SaveChanges::Reload() {
    switch (opener_.LadeSpielstand()) {
        case OpenAndSearch::Outcome::Loaded:
            return true;
        case OpenAndSearch::Outcome::Refused:
            return false;
        case OpenAndSearch::Outcome::Failed:
            opener_.ShowNoSaveGame();
            return false;
    }
    return false;
}

void SaveChanges::ReloadAndReselect() {
    if (!Reload()) {
        return;  // the list holds only the placeholder, which is no car to mark
    }
    const std::size_t index = state_.SelectedRowIndex;
    if (index >= 1 && index <= controls_.lvCars.RowCount()) {
        controls_.lvCars.SelectRow(index - 1);
    }
}

}  // namespace kolbenhub
