#pragma once

#include <QString>
#include <array>

// Where the pictures drawn at build time live inside the program, as picture files (see
// picture_file.h) that LoadPicture reads. Linking the kolbenhub_assets target is all it takes
// for these paths to resolve.
namespace kolbenhub::assets {

inline constexpr auto kIcon16 = ":/assets/icon16.pixels";
inline constexpr auto kIcon32 = ":/assets/icon32.pixels";
inline constexpr auto kLogo = ":/assets/logo.pixels";
inline constexpr auto kListBackground = ":/assets/list_background.pixels";

// The window frame is cut into eight tiles, numbered clockwise from the top
// edge; the numbers are part of the file names skin0.pixels ... skin7.pixels.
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

// Every tile, in the order of its number.
inline constexpr std::array<SkinTile, 8> kSkinTiles{
    SkinTile::TopEdge,           SkinTile::TopRightCorner, SkinTile::RightEdge,
    SkinTile::BottomRightCorner, SkinTile::BottomEdge,     SkinTile::BottomLeftCorner,
    SkinTile::LeftEdge,          SkinTile::TopLeftCorner,
};
inline constexpr int kSkinTileCount = static_cast<int>(kSkinTiles.size());

// On the screen every corner tile is a square of this side and every edge tile this thick,
// whatever size the pictures are drawn at.
inline constexpr int kSkinTileShownSize = 28;

// Resource path of one frame tile, e.g. ":/assets/skin3.pixels".
QString SkinTilePath(SkinTile tile);

}  // namespace kolbenhub::assets
