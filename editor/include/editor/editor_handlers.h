#pragma once

// The editor's handlers, wired to one set of controls the way the window runs them: opening
// and listing, saving, the tuning frame and the car selection.

#include "editor/car_selection.h"
#include "editor/form.h"
#include "editor/open_and_search.h"
#include "editor/save_changes.h"
#include "editor/tuning_frame.h"
#include "format/car_table.h"

namespace kolbenhub {

struct EditorHandlers {
    EditorHandlers(const CarTable& cars, FormState& state, FormControls& controls,
                   const Disk& disk = SystemDisk())
        : opener(cars, state, controls),
          saver(state, controls, opener, disk),
          frame(controls),
          selection(state, controls, frame) {}

    OpenAndSearch opener;
    SaveChanges saver;
    TuningFrame frame;
    CarSelection selection;
};

}  // namespace kolbenhub
