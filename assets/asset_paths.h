#pragma once

#include <QString>

// Where the pictures drawn at build time live inside the program. Linking
// the kolbenhub_assets target is all it takes for these paths to resolve.
namespace kolbenhub::assets {

inline constexpr auto kIcon16 = ":/assets/icon16.png";
inline constexpr auto kIcon32 = ":/assets/icon32.png";
inline constexpr auto kIcon256 = ":/assets/icon256.png";
inline constexpr auto kLogo = ":/assets/logo.png";
inline constexpr auto kListBackground = ":/assets/list_background.png";

// The window frame is cut into eight tiles, numbered clockwise from the top
// edge; the numbers are part of the file names skin0.png ... skin7.png.
enum class SkinTile : int {
    TopEdge = 0,
    TopRightCorner = 1,
    RightEdge = 2,
    BottomRightCorner = 3,
    BottomEdge = 4,
    BottomLeftCorner = 5,
    LeftEdge = 6,
    TopLeftCorner = 7,
};

inline constexpr int kSkinTileCount = 8;

// On the screen every corner tile is a square of this side and every edge tile this thick,
// whatever size the pictures are drawn at.
inline constexpr int kSkinTileShownSize = 28;

// Resource path of one frame tile, e.g. ":/assets/skin3.png".
QString skinTilePath(SkinTile tile);

}  // namespace kolbenhub::assets
