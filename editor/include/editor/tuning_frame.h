#pragma once

// The tuning frame: the seven level lists and Junkman boxes of the selected car, and the
// rule that a Junkman part for Nitro or Turbo needs a level above "Serie" there.

#include "editor/form.h"

namespace kolbenhub {

class TuningFrame {
public:
    explicit TuningFrame(FormControls& controls) : controls_(controls) {}

    // Fills the lists with the car's levels, the last entry marked; none selected.
    void FillLevelLists(long long carIndex);
    // Shows a Junkman byte in the boxes and locks the boxes the car cannot use.
    void ShowJunkmanParts(long long junkVal, long long carIndex);
    void RefuseJunkmanWithoutLevel(int index);

    // The player chose a level, or clicked a box.
    void cmbTuning_Click(int index) { RefuseJunkmanWithoutLevel(index); }
    void chkJunk_Click(int index) { RefuseJunkmanWithoutLevel(index); }

private:
    void Lock(int index);

    FormControls& controls_;
};

}  // namespace kolbenhub
