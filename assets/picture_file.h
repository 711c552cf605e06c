#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

// The window's pictures as the build stores them: the pixels exactly as the window paints
// them, so that the program shows them at start-up without decoding anything. A picture file
// is a header of two 32-bit numbers, the width and the height, followed by the rows of
// QImage::Format_ARGB32_Premultiplied pixels, top to bottom, without padding. Numbers and
// pixels are in the byte order of the machine that builds the program, which is the machine
// it runs on: the files exist only inside the program.
namespace kolbenhub::assets {

// The picture file of an image, its pixels converted to the stored format.
QByteArray PictureFileBytes(const QImage& image);

// The image a picture file holds; a null image for bytes that are not a whole picture file.
QImage PictureFromFileBytes(QByteArrayView bytes);

}  // namespace kolbenhub::assets
