#pragma once

#include <QImage>

#include "assets/asset_paths.h"

namespace kolbenhub::art {

// Edge length of every frame tile as stored; the window shows them at 28 px.
inline constexpr int kSkinTileSize = 32;

// One tile of the window frame: brushed graphite inside a polished steel rim.
// Edges vary only across the frame's thickness, so the window may stretch them
// along their length; corners are quarter rings that continue the edges
// without a seam.
QImage DrawSkinTile(assets::SkinTile tile);

}  // namespace kolbenhub::art
