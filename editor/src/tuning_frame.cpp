#include "editor/tuning_frame.h"

#include <string>

#include "format/categories.h"
#include "rules/car_rules.h"
#include "rules/junkman.h"
#include "rules/level_table.h"

namespace kolbenhub {

void TuningFrame::SetCombos(long long carIndex) {
    for (LevelList* list : controls_.cmbTuning) {
        list->Clear();
    }
    if (const std::optional<GroupLists> lists = LevelGroupLists(carIndex)) {
        for (int category = 0; category < kCategoryCount; ++category) {
            for (const std::string_view name : LevelNames((*lists)[category])) {
                controls_.cmbTuning[category]->Append(name);
            }
        }
    }
    for (LevelList* list : controls_.cmbTuning) {
        if (const std::size_t count = list->Count(); count > 0) {
            list->SetText(count - 1, list->Text(count - 1) + std::string(kMaxMarker));
        }
    }
}

void TuningFrame::SetChkJunk(long long junkVal, long long carIndex) {
    for (CheckBox* box : controls_.chkJunk) {
        box->SetEnabled(true);
        box->SetChecked(false);
    }
    if (junkVal > layout::kJunkmanMax) {
        controls_.messages.Inform(messages::InvalidJunkman());
        junkVal = 0;
    }
    const JunkmanParts parts = DecodeJunkman(static_cast<std::uint8_t>(junkVal));
    for (int category = 0; category < kCategoryCount; ++category) {
        if (parts[category]) {
            controls_.chkJunk[category]->SetChecked(true);
        }
    }
    const std::optional<CarRules> rules = RulesOfCar(carIndex);
    switch (rules ? rules->lock : JunkmanLock::None) {
        case JunkmanLock::TurboOnly:
            Lock(Turbo);
            break;
        case JunkmanLock::AllParts:
            for (int category = 0; category < kCategoryCount; ++category) {
                Lock(category);
            }
            break;
        case JunkmanLock::None:
            break;
    }
}

void TuningFrame::Lock(int index) {
    controls_.chkJunk[index]->SetChecked(false);
    controls_.chkJunk[index]->SetEnabled(false);
}

void TuningFrame::CheckJunk(int index) {
    const LevelList& list = *controls_.cmbTuning[index];
    if (!controls_.chkJunk[index]->IsChecked() || list.Selected() != std::size_t{0} ||
        list.Count() < 2) {
        return;
    }
    if (index == Nitro) {
        controls_.messages.Inform(messages::JunkmanNitroNeedsLevel());
    } else if (index == Turbo) {
        controls_.messages.Inform(messages::JunkmanTurboNeedsLevel());
    } else {
        return;
    }
    controls_.chkJunk[index]->SetChecked(false);
}

}  // namespace kolbenhub
