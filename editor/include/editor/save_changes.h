#pragma once

// The save button: the selected car's tuning goes back into the save game on disk.

#include <optional>

#include "editor/form.h"
#include "editor/open_and_search.h"
#include "format/save_writer.h"

namespace kolbenhub {

class SaveChanges {
public:
    SaveChanges(FormState& state, FormControls& controls, OpenAndSearch& opener, const Disk& disk)
        : state_(state), controls_(controls), opener_(opener), disk_(disk) {}

    void cmdSave_Click();

private:
    // The eight bytes the tuning frame shows for the selected row.
    std::optional<TuningBlock> SelectedTuning() const;
    void Report(const WriteOutcome& outcome);
    // Reads the save game again; true when its cars are listed.
    bool Reload();
    void ReloadAndReselect();

    FormState& state_;
    FormControls& controls_;
    OpenAndSearch& opener_;
    const Disk& disk_;
};

}  // namespace kolbenhub
