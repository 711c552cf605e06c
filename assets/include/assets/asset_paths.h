#pragma once

#include <QString>
#include <array>
#include <string>
#include <string_view>

#include "assets/picture_names.h"

// Where the pictures drawn at build time live inside the program, as picture files (see
// picture_file.h) that LoadPicture reads. Linking the kolbenhub_assets target is all it takes
// for these paths to resolve.
namespace kolbenhub::assets {

// A picture's file by its name in picture_names.h, e.g. "logo.pixels".
inline QString PictureFileName(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) +
           QStringLiteral(".pixels");
}

// Resource path of a window picture by its name in picture_names.h, e.g. ":/assets/logo.pixels".
QString PicturePath(std::string_view name);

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
static_assert(kSkinTileCount == picture_names::kSkinTileCount);

// A tile's picture name, e.g. "skin3".
inline std::string SkinTileName(SkinTile tile) {
    return std::string(picture_names::kSkinTilePrefix) + std::to_string(static_cast<int>(tile));
}

// On the screen every corner tile is a square of this side and every edge tile this thick,
// whatever size the pictures are drawn at.
inline constexpr int kSkinTileShownSize = 28;

// Resource path of one frame tile, e.g. ":/assets/skin3.pixels".
QString SkinTilePath(SkinTile tile);

}  // namespace kolbenhub::assets
