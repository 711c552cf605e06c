#include "editor/editor.h"

namespace kolbenhub {

Editor::Editor(CarTable cars, EditorView& view, const Disk& disk)
    : cars_(std::move(cars)), view_(view), disk_(disk) {
    ShowNoSaveGame();
    session_.frameCaption = captions::kNoCarChosen;
    session_.frameEnabled = !cars_.empty();
}

}  // namespace kolbenhub
