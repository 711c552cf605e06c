// Where a script driving the program from outside finds the window's controls, read from the
// window's own layout table: one line "NAME X Y" each, in window coordinates at the size the
// window opens with. The Windows smoke test, which cannot look inside the program, clicks
// there, so a change of the layout moves its clicks along.
//   kolbenhub_layout_points

#include <QPoint>
#include <QRect>
#include <cstdio>

#include "window/form_layout.h"

namespace {

namespace layout = kolbenhub::form_layout;

void Print(const char* name, QPoint at) {
    std::printf("%s %d %d\n", name, at.x(), at.y());
}

// Positions inside a frame count from the frame's corner.
QPoint CentreIn(const QRect& frame, const QRect& control) {
    return control.translated(frame.topLeft()).center();
}

}  // namespace

int main() {
    // Four pixels into the car list, halfway across: past its frame and inside its first row,
    // however high the style makes a row.
    const QRect carList = layout::kCarList.translated(layout::kCarFrame.topLeft());
    Print("firstCar", QPoint(carList.center().x(), carList.top() + 4));
    Print("saveButton", CentreIn(layout::kTuningFrame, layout::kSaveButton));
    // The title's first pixel: the title lies on the top edge's tile, by which the window is
    // dragged.
    Print("title", layout::kTitle);
    // The close button, at the glyphs' height, ends where the top-right corner tile begins:
    // a pixel inside its top right corner, whatever size the glyph's font gives the button.
    Print("closeButton",
          QPoint(layout::kStartSize.width() - layout::kTileSize - 2, layout::kGlyphY + 1));
    return 0;
}
