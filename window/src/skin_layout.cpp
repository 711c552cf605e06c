/*
 * Lays out the frameless window's title, buttons, border tiles and outline from its current size.
 * LayOutSkin first enforces the minimum size, then reads the size that the remaining steps share.
 * The close glyph must be placed before the minimise glyph, whose position is derived from it.
 */
#include "window/skin_layout.h"

#include <algorithm>
#include <array>

#include "window/chrome_parts.h"
#include "window/rounded_outline.h"

namespace kolbenhub {

namespace skin {

// Tiles run clockwise from the top edge, 0, to the top-left corner, 7. The edge strips start one
// tile in and are kCornerSize shorter than the client, so they just meet the far corner when
// kCornerSize is twice kTileSize.
QRect TileRect(int tile, QSize client) {
    const int w = client.width();
    const int h = client.height();
    const int right = w - kTileSize;
    const int bottom = h - kTileSize;
    const int across = w - kCornerSize;
    const int down = h - kCornerSize;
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

}  // namespace skin

namespace {

using skin::kTileSize;

void KeepMinimumWidth(QWidget& window) {
    // Only ever widens the window; a sufficient width causes no resize.
    if (skin::kMinimumSide > window.width()) {
        window.resize(skin::kMinimumSide, window.height());
    }
}

void KeepMinimumHeight(QWidget& window) {
    if (skin::kMinimumSide > window.height()) {
        window.resize(window.width(), skin::kMinimumSide);
    }
}

void PlaceTitle(LabelPair& title) {
    // The back copy lies one pixel to the right of the front one.
    title.SetX(0, 37);
    title.SetX(1, 38);
}

// The close glyph ends where the top-right corner tile begins.
void PlaceClose(LabelPair& close, int w) {
    // With a client 500 wide, tiles of 20 and a glyph of 10, the glyph starts at 470 and ends at
    // 480.
    close.SetX(0, w - kTileSize - close.front().width());
    close.SetX(1, close.Position(0).x() + 1);
}

// The minimise glyph ends half its own width to the left of the close glyph.
void PlaceMinimise(LabelPair& minimise, const LabelPair& close) {
    // One width for the glyph itself and half for the gap. With the close glyph at 470 and a width
    // of 9 this gives 456.5. The copies are rounded separately, so 456.5 goes to 456 and 457.5 to
    // 458, two pixels apart.
    minimise.SetX(0, close.Position(0).x() - 1.5 * minimise.front().width());
    minimise.SetX(1, minimise.Position(0).x() + 1);
}

void PlaceTiles(const std::array<QLabel*, skin::kTileCount>& tiles, QSize client) {
    for (int tile = 0; tile < skin::kTileCount; ++tile) {
        tiles[static_cast<std::size_t>(tile)]->setGeometry(skin::TileRect(tile, client));
    }
}

}  // namespace

void LayOutSkin(const ChromeParts& parts) {
    QWidget& window = parts.window;
    // A minimised window keeps its earlier layout.
    if (window.isMinimized()) {
        return;
    }
    // Must precede reading the size, or the parts would be placed for the window as it was before
    // growing.
    KeepMinimumWidth(window);
    KeepMinimumHeight(window);
    // Without a system frame, the whole window is client area.
    const QSize client = window.size();
    PlaceTitle(parts.titleText);
    PlaceClose(parts.closeGlyph, client.width());
    PlaceMinimise(parts.minimiseGlyph, parts.closeGlyph);
    PlaceTiles(parts.skinTiles, client);
    // The tiles are the frame's edge, its corners included.
    std::array<QWidget*, skin::kTileCount> edge{};
    // Copied element by element because an array of label pointers does not convert to an array of
    // widget pointers.
    std::ranges::copy(parts.skinTiles, edge.begin());
    SetWindowOutline(window, RoundRectRegion(client, skin::kCornerSize), edge);
}

}  // namespace kolbenhub
