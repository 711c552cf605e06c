#pragma once

// Where the window's own frame goes for a given window size: the eight skin tiles, the title,
// minimise, close and size-grip labels, and the rounded outline.

#include <QRect>
#include <QSize>

namespace kolbenhub {

struct ChromeParts;

namespace skin {

// Every corner tile is a square of this side, every edge tile this thick.
inline constexpr int kTileSize = 28;
// Diameter of the window's rounded corners, which is also two tiles side by side.
inline constexpr int kCornerSize = 56;
// The window never gets narrower or lower than three tiles.
inline constexpr int kMinimumSide = 3 * kTileSize;
inline constexpr int kTileCount = 8;

// The place of skin tile 0 to 7, numbered clockwise from the top edge, the top-left corner last.
QRect TileRect(int tile, QSize client);

}  // namespace skin

// Lays the frame out for the window's current size; a minimised window keeps its layout.
void LayOutSkin(const ChromeParts& parts);

}  // namespace kolbenhub
