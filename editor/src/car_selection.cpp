#include "editor/car_selection.h"

#include "format/categories.h"
#include "rules/value_checks.h"

namespace kolbenhub {

namespace {

constexpr std::string_view kLockedCaption = "Wagen zur Zeit gesperrt!";

}  // namespace

void CarSelection::lvCars_ItemClick(std::size_t rowIndex) {
    const CarRow& row = controls_.lvCars.Row(rowIndex);
    if (!row.record) {
        return;
    }
    state_.SelectedRowIndex = rowIndex + 1;
    const auto carIndex = static_cast<long long>(row.record->carIndex);
    frame_.FillLevelLists(carIndex);
    if (!row.record->block) {
        LockDuplicate();
        return;
    }
    const TuningBlock& block = *row.record->block;
    frame_.ShowJunkmanParts(block.junkman, carIndex);
    controls_.frame2.SetEnabled(true);
    controls_.frame2.SetText(row.name);
    ShowStoredLevels(block);
    controls_.cmdSave.SetEnabled(true);
}

void CarSelection::LockDuplicate() {
    controls_.messages.Inform(messages::DuplicateCar());
    controls_.frame2.SetText(kLockedCaption);
    controls_.frame2.SetEnabled(false);
    controls_.cmdSave.SetEnabled(false);
}

void CarSelection::ShowStoredLevels(const TuningBlock& block) {
    for (int category = 0; category < kCategoryCount; ++category) {
        LevelList& list = *controls_.cmbTuning[category];
        const std::size_t count = list.Count();
        if (count == 0) {
            continue;  // a car of no level group: its stored byte is kept as it is
        }
        const CheckedLevel checked = CheckStoredLevel(block.levels[category], count);
        if (!checked.valid) {
            controls_.messages.Inform(messages::InvalidLevel());
        }
        list.Select(checked.level);
        // As if the player had chosen it: the frame never shows a part it would refuse.
        frame_.RefuseJunkmanWithoutLevel(category);
    }
}

}  // namespace kolbenhub
