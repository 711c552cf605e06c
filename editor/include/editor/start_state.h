#pragma once

#include "format/car_table.h"

namespace kolbenhub {

struct FormControls;

// The window as the player first sees it, once the car list is read: no save game loaded, no
// car chosen, the tuning frame ready when there are cars to recognise, nothing to save.
void ShowStartState(FormControls& controls, const CarTable& cars);

}  // namespace kolbenhub
