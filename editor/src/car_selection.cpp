// Choosing a car of the list: the tuning frame shows it, with its stored values checked
// against what the car offers.

#include "editor/editor.h"
#include "rules/junkman.h"
#include "rules/level_table.h"
#include "rules/value_checks.h"

namespace kolbenhub {

void Editor::SelectCar(std::size_t row) {
    session_.selectedRow = row;
    const CarRow& chosen = session_.rows.at(row);
    if (!chosen.record) {
        return;
    }
    const std::optional<CarRules> rules = RulesOfCar(chosen.record->carIndex);
    ShowLevelLists(rules);
    if (!chosen.record->block) {
        LockDuplicate();
        return;
    }
    const TuningBlock& block = *chosen.record->block;
    ShowJunkmanParts(block.junkman, rules);
    session_.frameEnabled = true;
    session_.frameCaption = chosen.name;
    ShowStoredLevels(block);
    session_.saveEnabled = true;
}

// The lists of the car's level group, the highest entry marked, none chosen yet.
void Editor::ShowLevelLists(const std::optional<CarRules>& rules) {
    for (int category = 0; category < kCategoryCount; ++category) {
        CategoryTuning& tuning = session_.tuning[category];
        tuning.levels.clear();
        tuning.level.reset();
        if (!rules) {
            continue;
        }
        const LevelListKind kind = LevelGroupLists(rules->levelGroup)[category];
        for (const std::string_view name : captions::LevelNames(kind)) {
            tuning.levels.emplace_back(name);
        }
        tuning.levels.back() += captions::kMaxMarker;
    }
}

void Editor::ShowJunkmanParts(std::uint8_t stored, const std::optional<CarRules>& rules) {
    for (CategoryTuning& tuning : session_.tuning) {
        tuning.junkman = false;
        tuning.junkmanLocked = false;
    }
    if (!IsValidJunkmanByte(stored)) {
        view_.Inform(messages::InvalidJunkman());
        stored = 0;
    }
    const JunkmanParts parts = DecodeJunkman(stored);
    const JunkmanLock lock = rules ? rules->lock : JunkmanLock::None;
    for (int category = 0; category < kCategoryCount; ++category) {
        CategoryTuning& tuning = session_.tuning[category];
        tuning.junkmanLocked =
            lock == JunkmanLock::AllParts || (lock == JunkmanLock::TurboPart && category == Turbo);
        tuning.junkman = parts[category] && !tuning.junkmanLocked;
    }
}

void Editor::ShowStoredLevels(const TuningBlock& block) {
    for (int category = 0; category < kCategoryCount; ++category) {
        CategoryTuning& tuning = session_.tuning[category];
        if (tuning.levels.empty()) {
            continue;  // a car of no level group: its stored byte is kept as it is
        }
        const CheckedLevel checked = CheckStoredLevel(block.levels[category], tuning.levels.size());
        if (!checked.valid) {
            view_.Inform(messages::InvalidLevel());
        }
        tuning.level = checked.level;
        // As if the player had chosen it: the frame never shows a part it would refuse.
        RefuseJunkmanWithoutLevel(static_cast<Category>(category));
    }
}

// The game keeps one data block per kind of car: a second car of the kind cannot be tuned.
void Editor::LockDuplicate() {
    view_.Inform(messages::DuplicateCar());
    session_.frameCaption = captions::kCarLocked;
    session_.frameEnabled = false;
    session_.saveEnabled = false;
}

}  // namespace kolbenhub
