#pragma once

// Where the window's own frame goes for a given window size: the eight skin tiles, the title,
// minimise and close labels, and the rounded outline.

#include <QRect>
#include <QSize>

#include "asset_paths.h"

namespace kolbenhub {

struct ChromeParts;

namespace skin {

inline constexpr int kTileSize = assets::kSkinTileShownSize;
// Diameter of the window's rounded corners, which is also two tiles side by side.
inline constexpr int kCornerSize = 56;
// The window never gets narrower or lower than three tiles.
inline constexpr int kMinimumSide = 3 * kTileSize;
inline constexpr int kTileCount = assets::kSkinTileCount;

// The place of skin tile 0 to 7, numbered clockwise from the top edge, the top-left corner last.
QRect TileRect(int tile, QSize client);

}  // namespace skin

// Lays the frame out for the window's current size; a minimised window keeps its layout.
void LayOutSkin(const ChromeParts& parts);

}  // namespace kolbenhub
