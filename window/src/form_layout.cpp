/*
 * Works out fonts and the rectangles of the skin around the window's edge. Corner tiles keep a
 * fixed size, while edge tiles take their length from the window, so TileRect has to be asked
 * again after each change of size.
 */
#include "window/form_layout.h"

namespace kolbenhub::form_layout {

QFont Arial(FontSpec style) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(style.pointSize);
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    return font;
}

QRect TileRect(assets::SkinTile tile, QSize window) {
    // A tile starting at width minus kTileSize ends flush with the window's right side; the same
    // holds for the bottom.
    const int right = window.width() - kTileSize;
    const int bottom = window.height() - kTileSize;
    const int across = window.width() - kCornerSize;
    const int down = window.height() - kCornerSize;
    switch (tile) {
        case assets::SkinTile::TopEdge:
            return {kTileSize, 0, across, kTileSize};
        case assets::SkinTile::TopRightCorner:
            return {right, 0, kTileSize, kTileSize};
        case assets::SkinTile::RightEdge:
            return {right, kTileSize, kTileSize, down};
        case assets::SkinTile::BottomRightCorner:
            return {right, bottom, kTileSize, kTileSize};
        case assets::SkinTile::BottomEdge:
            return {kTileSize, bottom, across, kTileSize};
        case assets::SkinTile::BottomLeftCorner:
            return {0, bottom, kTileSize, kTileSize};
        case assets::SkinTile::LeftEdge:
            return {0, kTileSize, kTileSize, down};
        // Shares the return below, which also answers a value outside the enumeration.
        case assets::SkinTile::TopLeftCorner:
            break;
    }
    return {0, 0, kTileSize, kTileSize};
}

}  // namespace kolbenhub::form_layout
