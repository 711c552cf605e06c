/*
 * Fills the tuning frame's level lists and Junkman boxes for one car and keeps the boxes within
 * the rules. The car index selects both the level names and the lock, while the Junkman byte
 * decides which boxes start checked. The controls themselves hold the state: the refusal of a part
 * reads the chosen level and the list's length back from them, so the lists must be filled first.
 */
#include "editor/tuning_frame.h"

#include <string>

#include "format/categories.h"
#include "rules/car_rules.h"
#include "rules/junkman.h"
#include "rules/level_table.h"
#include "rules/value_checks.h"

namespace kolbenhub {

void TuningFrame::FillLevelLists(long long carIndex) {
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
    // The last entry is the highest level and gets the marker: of four entries, index 3. Lists
    // left empty for a car without level lists are skipped, since count - 1 would wrap around at
    // 0.
    for (LevelList* list : controls_.cmbTuning) {
        if (const std::size_t count = list->Count(); count > 0) {
            list->SetText(count - 1, list->Text(count - 1) + std::string(kMaxMarker));
        }
    }
}

void TuningFrame::ShowJunkmanParts(long long junkVal, long long carIndex) {
    for (CheckBox* box : controls_.chkJunk) {
        box->SetEnabled(true);
        box->SetChecked(false);
    }
    if (!IsValidJunkmanByte(junkVal)) {
        controls_.messages.Inform(messages::InvalidJunkman());
        // A refused value is shown as 0, the byte without any part, instead of being cut down to
        // its low eight bits by the cast below.
        junkVal = 0;
    }
    const JunkmanParts parts = DecodeJunkman(static_cast<std::uint8_t>(junkVal));
    for (int category = 0; category < kCategoryCount; ++category) {
        if (parts[category]) {
            controls_.chkJunk[category]->SetChecked(true);
        }
    }
    const std::optional<CarRules> rules = RulesOfCar(carIndex);
    // Locks come last so that they override the byte: a locked box ends unchecked even if its bit
    // was set. A car without rules has no lock.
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

void TuningFrame::RefuseJunkmanWithoutLevel(int index) {
    const LevelList& list = *controls_.cmbTuning[index];
    const std::optional<std::size_t> level = list.Selected();
    // Without a chosen level there is nothing to judge, so the box keeps its check.
    if (!controls_.chkJunk[index]->IsChecked() || !level ||
        JunkmanFits(index, *level, list.Count())) {
        return;
    }
    controls_.messages.Inform(index == Nitro ? messages::JunkmanNitroNeedsLevel()
                                             : messages::JunkmanTurboNeedsLevel());
    controls_.chkJunk[index]->SetChecked(false);
}

}  // namespace kolbenhub
