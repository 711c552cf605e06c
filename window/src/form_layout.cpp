#include "window/form_layout.h"

namespace kolbenhub::form_layout {

QFont Arial(FontSpec style) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(style.pointSize);
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    return font;
}

Qt::Alignment ColumnAlignment(int column) {
    if (column == 0) {
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
    const bool centred = (column >= 4 && column <= 10) || column == 12 || column == 13;
    return (centred ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
}

QRect TileRect(int tile, QSize window) {
    const int right = window.width() - kTileSize;
    const int bottom = window.height() - kTileSize;
    const int across = window.width() - kCornerSize;
    const int down = window.height() - kCornerSize;
    switch (tile) {
        case 0:
            return {kTileSize, 0, across, kTileSize};
        case 1:
            return {right, 0, kTileSize, kTileSize};
        case 2:
            return {right, kTileSize, kTileSize, down};
        case 3:
            return {right, bottom, kTileSize, kTileSize};
        case 4:
            return {kTileSize, bottom, across, kTileSize};
        case 5:
            return {0, bottom, kTileSize, kTileSize};
        case 6:
            return {0, kTileSize, kTileSize, down};
        default:
            return {0, 0, kTileSize, kTileSize};
    }
}

}  // namespace kolbenhub::form_layout
