#pragma once

#include <QLabel>
#include <QWidget>
#include <array>

#include "asset_paths.h"
#include "window/activatable_label.h"
#include "window/label_pair.h"
#include "window/link_opener.h"

namespace kolbenhub {

// The controls that stand in for the system's window frame: the skin tiles, the label pairs
// of title, minimise and close, and the two link labels with the areas whose pointer moves
// reset them.
struct ChromeParts {
    QWidget& window;
    std::array<QLabel*, assets::kSkinTileCount> skinTiles;  // clockwise from the top edge
    LabelPair& titleText;
    LabelPair& minimiseGlyph;
    LabelPair& closeGlyph;
    ActivatableLabel& startampelLink;
    ActivatableLabel& zielflaggeLink;
    // Where a pointer move puts both links back to normal, besides the window's background.
    QWidget& carFrame;
    QWidget& tuningFrame;
    QLabel& logo;
    QLabel& disclaimer;
    LinkOpener& links;
};

}  // namespace kolbenhub
