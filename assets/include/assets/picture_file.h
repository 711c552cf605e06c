#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

// The window's pictures as the build stores them: the pixels exactly as the window paints
// them, so that the program shows them at start-up without decoding anything. A picture file
// is a header of two 32-bit numbers, the width and the height, followed by the rows of
// QImage::Format_ARGB32_Premultiplied pixels, one 32-bit number each, top to bottom, without
// padding; every number is little-endian, so that a cross build's pictures hold wherever the
// program runs.
namespace kolbenhub::assets {

// The picture file of an image, its pixels converted to the stored format.
QByteArray PictureFileBytes(const QImage& image);

// The image a picture file holds; a null image for bytes that are not a whole picture file.
QImage PictureFromFileBytes(QByteArrayView bytes);

}  // namespace kolbenhub::assets
