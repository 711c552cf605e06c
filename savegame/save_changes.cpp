/*
 * Handles a click on the save button: the selected row and the tuning controls are turned into the
 * bytes to write, the writer is called with the buffer loaded earlier, and the outcome is
 * reported. After a successful write the save game is read again and the same row marked; if the
 * file had changed since loading, it is read again without marking a row. The other outcomes leave
 * the list as it was.
 */
#include "savegame/save_changes.h"

#include "tuning/junkman.h"

namespace kolbenhub {

void SaveChanges::cmdSave_Click() {
    // Disabled before the checks, so the button is also off when there is nothing to save; no
    // later step here enables it again directly.
    controls_.cmdSave.SetEnabled(false);
    const std::optional<TuningBytes> bytes = SelectedTuning();
    if (!bytes) {
        return;
    }
    const WriteOutcome outcome = WriteChanges(state_.SavePath, state_.SaveBuffer, *bytes);
    Report(outcome);
    if (outcome.status == WriteStatus::Saved) {
        ReloadAndReselect();
    } else if (outcome.status == WriteStatus::ChangedSinceLoading) {
        // The car may have moved: the player picks it again from what the file now holds.
        Reload();
    }
}

std::optional<TuningBytes> SaveChanges::SelectedTuning() const {
    const std::size_t index = state_.SelectedRowIndex;
    // SelectedRowIndex counts from 1 and 0 means no row, while Row() counts from 0: with 3 rows, 1
    // to 3 pass and read rows 0 to 2.
    if (index < 1 || index > controls_.lvCars.RowCount()) {
        return std::nullopt;
    }
    const CarRow& row = controls_.lvCars.Row(index - 1);
    const std::optional<std::int64_t> datenStart = row.Number(Column::DatenStart);
    if (!datenStart) {
        return std::nullopt;
    }
    TuningBytes bytes;
    bytes.datenStart = *datenStart;
    std::array<bool, layout::kCategoryCount> junk{};
    for (int category = 0; category < layout::kCategoryCount; ++category) {
        // A list without a selected entry (a car without level lists) keeps the stored byte.
        const std::optional<std::size_t> selected = controls_.cmbTuning[category]->Selected();
        // The position in the list is the level itself, so the third entry stores 2. With neither
        // a selection nor a number in the row, 0 is stored.
        const std::int64_t level = selected ? static_cast<std::int64_t>(*selected)
                                            : row.Number(LevelColumn(category)).value_or(0);
        bytes.levels[category] = static_cast<std::uint8_t>(level);
        junk[category] = controls_.chkJunk[category]->IsChecked();
    }
    bytes.junkman = JunkmanByte(junk);
    return bytes;
}

void SaveChanges::Report(const WriteOutcome& outcome) {
    switch (outcome.status) {
        case WriteStatus::Saved:
            controls_.messages.Inform(messages::Saved(outcome.backup));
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

// Only a failed load shows the missing save game here; a refused one just returns false.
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
    // Checked again because the list has been refilled: if row 5 was selected and only 4 rows came
    // back, none is marked.
    if (index >= 1 && index <= controls_.lvCars.RowCount()) {
        controls_.lvCars.SelectRow(index - 1);
    }
}

}  // namespace kolbenhub
