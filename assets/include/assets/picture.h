#pragma once

#include <QPixmap>
#include <QString>

namespace kolbenhub::assets {

// One of the program's own pictures, by its resource path (see asset_paths.h); a null pixmap
// where the program has no such picture.
QPixmap LoadPicture(const QString& resourcePath);

}  // namespace kolbenhub::assets
