#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

// The program's icon as Windows takes it into an executable's resources: an ICO file whose
// entries hold PNG images, one per size, as Windows reads them since Vista.
namespace kolbenhub::assets {

// The ICO file of square images of at most 256 pixels; empty where an image does not fit.
QByteArray IconFileBytes(const std::vector<QImage>& images);

}  // namespace kolbenhub::assets
