/*
 * Starts the session and hands over the messages an act has gathered.
 */
#include "editor/editor.h"

#include <utility>

namespace kolbenhub {

Editor::Editor(CarTable cars, const Disk& disk) : cars_(std::move(cars)), disk_(disk) {
    session_.carListEmpty = cars_.empty();
}

Messages Editor::Told() {
    // Leaves told_ empty, so the next act does not repeat them.
    return std::exchange(told_, {});
}

}  // namespace kolbenhub
