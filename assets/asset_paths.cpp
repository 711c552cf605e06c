/*
 * Builds a tile's resource path from its number: LeftEdge, 6, gives ":/assets/skin6.pixels".
 */
#include "asset_paths.h"

namespace kolbenhub::assets {

QString SkinTilePath(SkinTile tile) {
    return QStringLiteral(":/assets/skin%1.pixels").arg(static_cast<int>(tile));
}

}  // namespace kolbenhub::assets
