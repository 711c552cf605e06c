// The player's changes in the tuning frame, and the rule that a Junkman part for Nitro or
// Turbo needs a level above "Serie" there.

#include "editor/editor.h"
#include "rules/value_checks.h"

namespace kolbenhub {

Messages Editor::ChooseLevel(Category category, std::size_t level) {
    CategoryTuning& tuning = session_.tuning[category];
    // Only a level of the car's own list: the byte written back must be one the game offers.
    if (!tuning.levels || level >= LevelCount(*tuning.levels)) {
        return Told();
    }
    tuning.level = level;
    RefuseJunkmanWithoutLevel(category);
    return Told();
}

Messages Editor::SetJunkmanPart(Category category, bool fitted) {
    session_.tuning[category].junkman = fitted;
    RefuseJunkmanWithoutLevel(category);
    return Told();
}

void Editor::RefuseJunkmanWithoutLevel(Category category) {
    CategoryTuning& tuning = session_.tuning[category];
    if (!tuning.junkman || !tuning.level || !tuning.levels ||
        JunkmanFits(category, *tuning.level, LevelCount(*tuning.levels))) {
        return;
    }
    Tell(category == Nitro ? messages::JunkmanNitroNeedsLevel()
                           : messages::JunkmanTurboNeedsLevel());
    tuning.junkman = false;
}

}  // namespace kolbenhub
