#pragma once

// The editor's handlers, wired to one set of controls the way the window runs them: opening
// and listing, saving, the tuning frame and the car selection.

#include "savegame/car_table.h"
#include "savegame/form.h"
#include "savegame/open_and_search.h"
#include "savegame/save_changes.h"
#include "tuning/car_selection.h"
#include "tuning/tuning_frame.h"

namespace kolbenhub {

struct EditorHandlers {
    EditorHandlers(const CarTable& cars, FormState& state, FormControls& controls)
        : opener(cars, state, controls),
          saver(state, controls, opener),
          frame(controls),
          selection(state, controls, frame) {}

    OpenAndSearch opener;
    SaveChanges saver;
    TuningFrame frame;
    CarSelection selection;
};

}  // namespace kolbenhub
