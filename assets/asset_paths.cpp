/*
 * Builds the resource paths of pictures by putting a fixed prefix before their file names.
 */
#include "assets/asset_paths.h"

namespace kolbenhub::assets {

QString PicturePath(std::string_view name) {
    return QStringLiteral(":/assets/") + PictureFileName(name);
}

QString SkinTilePath(SkinTile tile) {
    return PicturePath(SkinTileName(tile));
}

}  // namespace kolbenhub::assets
