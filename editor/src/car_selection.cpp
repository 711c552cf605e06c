// Choosing a car of the list: the tuning frame shows it, with its stored values checked
// against what the car offers.

#include "editor/editor.h"
#include "rules/car_rules.h"
#include "rules/junkman.h"
#include "rules/level_table.h"
#include "rules/value_checks.h"

namespace kolbenhub {

Messages Editor::SelectCar(std::size_t row) {
    session_.selectedRow = row;
    const std::vector<CarRow>& rows = session_.Rows();
    if (row >= rows.size()) {
        return {};  // the row that says no save game is loaded is no car
    }
    const CarRow& chosen = rows[row];
    const std::optional<CarRules> rules = RulesOfCar(chosen.record.carIndex);
    SetLevelLists(rules);
    if (chosen.IsDuplicate()) {
        // The game keeps one data block per kind of car: a second car of the kind cannot be
        // tuned, and the frame says so.
        Tell(messages::DuplicateCar());
        session_.framedCar = FramedCar::Duplicate;
        session_.editedRow.reset();
        return Told();
    }
    const TuningBlock& block = *chosen.record.block;
    SetJunkmanParts(block.junkman, rules);
    session_.framedCar = FramedCar::Named;
    session_.framedCarName = chosen.name;
    SetStoredLevels(block);
    session_.editedRow = row;
    return Told();
}

// The lists of the car's level group, none chosen yet.
void Editor::SetLevelLists(const std::optional<CarRules>& rules) {
    for (int category = 0; category < kCategoryCount; ++category) {
        CategoryTuning& tuning = session_.tuning[category];
        tuning.levels.reset();
        tuning.level.reset();
        if (rules) {
            tuning.levels = LevelGroupLists(rules->levelGroup)[category];
        }
    }
}

void Editor::SetJunkmanParts(std::uint8_t stored, const std::optional<CarRules>& rules) {
    if (!IsValidJunkmanByte(stored)) {
        Tell(messages::InvalidJunkman());
        stored = 0;
    }
    const JunkmanParts parts = DecodeJunkman(stored);
    const JunkmanLock lock = rules ? rules->lock : JunkmanLock::None;
    for (int category = 0; category < kCategoryCount; ++category) {
        CategoryTuning& tuning = session_.tuning[category];
        tuning.junkmanLocked = JunkmanLocked(lock, static_cast<Category>(category));
        tuning.junkman = parts[category] && !tuning.junkmanLocked;
    }
}

void Editor::SetStoredLevels(const TuningBlock& block) {
    for (int category = 0; category < kCategoryCount; ++category) {
        CategoryTuning& tuning = session_.tuning[category];
        if (!tuning.levels) {
            continue;  // a car of no level group: its stored byte is kept as it is
        }
        const CheckedLevel checked =
            CheckStoredLevel(block.levels[category], LevelCount(*tuning.levels));
        if (!checked.valid) {
            Tell(messages::InvalidLevel());
        }
        tuning.level = checked.level;
        // As if the player had chosen it: the frame never shows a part it would refuse.
        RefuseJunkmanWithoutLevel(static_cast<Category>(category));
    }
}

}  // namespace kolbenhub
