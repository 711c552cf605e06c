#include "editor/car_selection.h"

#include "format/categories.h"

namespace kolbenhub {

namespace {

constexpr std::string_view kLockedCaption = "Wagen zur Zeit gesperrt!";

}  // namespace

void CarSelection::lvCars_ItemClick(std::size_t rowIndex) {
    const CarRow& row = controls_.lvCars.Row(rowIndex);
    if (!row.CarriesCar()) {
        return;
    }
    state_.SelectedRowIndex = rowIndex + 1;
    const long long carIndex = row.Number(Column::CarIndex).value_or(0);
    frame_.SetCombos(carIndex);
    if (row.Number(Column::Datensatz).value_or(0) >= layout::kFirstDuplicateDataSet) {
        LockDuplicate();
        return;
    }
    frame_.SetChkJunk(row.Number(Column::Junkman).value_or(0), carIndex);
    controls_.frame2.SetEnabled(true);
    controls_.frame2.SetText(row[Column::Wagen]);
    ShowStoredLevels(row);
    controls_.cmdSave.SetEnabled(true);
}

void CarSelection::LockDuplicate() {
    controls_.messages.Inform(messages::DuplicateCar());
    controls_.frame2.SetText(kLockedCaption);
    controls_.frame2.SetEnabled(false);
    controls_.cmdSave.SetEnabled(false);
}

void CarSelection::ShowStoredLevels(const CarRow& row) {
    for (int category = 0; category < kCategoryCount; ++category) {
        LevelList& list = *controls_.cmbTuning[category];
        const std::size_t count = list.Count();
        if (count == 0) {
            continue;  // a car of no level group: its stored byte is kept as it is
        }
        auto level = static_cast<std::size_t>(row.Number(LevelColumn(category)).value_or(0));
        if (level > count - 1) {
            controls_.messages.Inform(messages::InvalidLevel());
            level = count - 1;
        }
        list.Select(level);
        // As if the player had chosen it: the frame never shows a part it would refuse.
        frame_.CheckJunk(category);
    }
}

}  // namespace kolbenhub
