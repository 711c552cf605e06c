#include "assets/picture.h"

#include <QResource>

#include "assets/picture_file.h"

namespace kolbenhub::assets {

QPixmap LoadPicture(const QString& resourcePath) {
    const QResource resource(resourcePath);
    if (!resource.isValid()) {
        return {};
    }
    // The pictures are stored uncompressed, so this hands over the program's own bytes.
    return QPixmap::fromImage(PictureFromFileBytes(resource.uncompressedData()));
}

}  // namespace kolbenhub::assets
