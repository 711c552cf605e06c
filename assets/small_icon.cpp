/*
 * Turns a table of characters into an image, one character per pixel, by looking up each one's
 * colour. No painter is involved, so no antialiasing softens the edges.
 */
#include "small_icon.h"

#include <QColor>
#include <array>

namespace kolbenhub::art {
namespace {

// k outline, w/s/m/d piston from highlight to shade, g ring groove,
// R/r/o red crank pin from highlight to shade, '.' transparent.
constexpr std::array<const char*, 16> kPixels = {
    "....kkkkkkkk....", "...kswwwsmmdk...", "...kggggggggk...", "...kswwwsmmdk...",
    "...kggggggggk...", "...kswwwsmmdk...", "...kswwwsmmdk...", "...kswwwsmmdk...",
    "...kswwwsmmdk...", "....kkkkkkkk....", "......kwdk......", ".....kkwdkk.....",
    "....kkRRrokk....", "....kRRrrook....", "....kkrrookk....", ".....kkkkkk.....",
};

// A character without a case of its own becomes transparent, just as '.' does, so a mistyped one
// shows up as a hole in the icon.
QColor ColourOf(char code) {
    switch (code) {
        case 'k':
            return QColor(0x1f, 0x24, 0x2a);
        case 'w':
            return QColor(0xf6, 0xf8, 0xfa);
        case 's':
            return QColor(0xd2, 0xd8, 0xdf);
        case 'm':
            return QColor(0xa9, 0xb2, 0xbb);
        case 'd':
            return QColor(0x7b, 0x84, 0x8e);
        case 'g':
            return QColor(0x3a, 0x40, 0x48);
        case 'R':
            return QColor(0xff, 0x7a, 0x4c);
        case 'r':
            return QColor(0xe0, 0x25, 0x1b);
        case 'o':
            return QColor(0x9c, 0x10, 0x14);
        default:
            return Qt::transparent;
    }
}

}  // namespace

QImage DrawSmallProgramIcon() {
    // The number of rows serves as the width too, so each string must hold 16 characters; the
    // array type fixes only the number of strings, not their length.
    constexpr int size = static_cast<int>(kPixels.size());
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixelColor(x, y, ColourOf(kPixels[static_cast<std::size_t>(y)][x]));
    return image;
}

}  // namespace kolbenhub::art
