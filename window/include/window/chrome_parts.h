#pragma once

#include <QLabel>
#include <QWidget>
#include <array>

#include "asset_paths.h"
#include "window/label_pair.h"
#include "window/link_opener.h"

namespace kolbenhub {

// The controls that stand in for the system's window frame: the skin tiles, the label pairs
// of title, minimise, close and size grip, and the two link labels with the areas whose
// pointer moves reset them. Each is named as the window names the control.
struct ChromeParts {
    QWidget& window;
    std::array<QLabel*, assets::kSkinTileCount>
        iSkin;             // the skin tiles, clockwise from the top edge
    LabelPair& lbl3D;      // the title
    LabelPair& lbl3D_;     // the minimise glyph
    LabelPair& lbl3DX;     // the close glyph
    LabelPair& lbl3DSize;  // the size grip
    QLabel& lblStartampel;
    QLabel& lblZielflagge;
    // Where a pointer move puts both links back to normal, besides the window's background.
    QWidget& Frame1;
    QWidget& Frame2;
    QLabel& Image1;
    QLabel& lblInfo;
    LinkOpener& links;
};

}  // namespace kolbenhub
