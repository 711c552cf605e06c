#pragma once

// The save button: the selected car's tuning goes back into the save game on disk.

#include <optional>

#include "savegame/form.h"
#include "savegame/open_and_search.h"
#include "savegame/save_writer.h"

namespace kolbenhub {

class SaveChanges {
public:
    SaveChanges(FormState& state, FormControls& controls, OpenAndSearch& opener)
        : state_(state), controls_(controls), opener_(opener) {}

    void cmdSave_Click();

private:
    // The eight bytes the tuning frame shows for the selected row.
    std::optional<TuningBytes> SelectedTuning() const;
    void Report(const WriteOutcome& outcome);
    // Reads the save game again; true when its cars are listed.
    bool Reload();
    void ReloadAndReselect();

    FormState& state_;
    FormControls& controls_;
    OpenAndSearch& opener_;
};

}  // namespace kolbenhub
