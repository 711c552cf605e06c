#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <vector>

#include "window/label_pair.h"
#include "window/link_opener.h"

namespace kolbenhub {

// The controls that stand in for the system's window frame: the skin tiles, the label pairs
// of title, minimise, close and size grip, and the two link labels with the areas whose
// pointer moves reset them.
struct ChromeParts {
    QWidget& window;
    std::array<QLabel*, 8> iSkin;
    LabelPair& lbl3D;
    LabelPair& lbl3D_;
    LabelPair& lbl3DX;
    LabelPair& lbl3DSize;
    QLabel& lblStartampel;
    QLabel& lblZielflagge;
    std::vector<QWidget*> hoverResetAreas;  // the window itself, the frames, logo, disclaimer
    LinkOpener& links;
};

}  // namespace kolbenhub
