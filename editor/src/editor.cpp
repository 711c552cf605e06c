/*
 * Starts the session with its cars; Told empties told_, so no message repeats.
 */
#include "editor/editor.h"

#include <utility>

namespace kolbenhub {

Editor::Editor(CarTable cars, const Disk& disk) : disk_(disk) {
    session_.cars = std::move(cars);
}

Messages Editor::Told() {
    return std::exchange(told_, {});
}

}  // namespace kolbenhub
