#pragma once

// A click on a car of the list: the tuning frame shows that car, with its stored levels
// checked against what the car offers.

#include <cstddef>

#include "editor/form.h"
#include "editor/tuning_frame.h"

namespace kolbenhub {

class CarSelection {
public:
    CarSelection(FormState& state, FormControls& controls, TuningFrame& frame)
        : state_(state), controls_(controls), frame_(frame) {}

    // `row` counts from 0.
    void lvCars_ItemClick(std::size_t row);

private:
    void LockDuplicate();
    void ShowStoredLevels(const TuningBlock& block);

    FormState& state_;
    FormControls& controls_;
    TuningFrame& frame_;
};

}  // namespace kolbenhub
