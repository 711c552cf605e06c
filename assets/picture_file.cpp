/*
 * Turns a QImage into the bytes of a picture file and back. Both directions share the header type,
 * pixel format and pixel size defined here. The reader checks the sides and the total length
 * before it allocates an image or copies a row.
 */
#include "assets/picture_file.h"

#include <QtEndian>
#include <array>
#include <cstdint>

namespace kolbenhub::assets {

namespace {

constexpr QImage::Format kStoredFormat = QImage::Format_ARGB32_Premultiplied;
constexpr qsizetype kBytesPerPixel = 4;
// Far beyond any picture of the window; keeps the size arithmetic below from overflowing.
constexpr std::uint32_t kMaxSide = 8192;

using Header = std::array<std::uint32_t, 2>;  // width, height

}  // namespace

QByteArray PictureFileBytes(const QImage& image) {
    const QImage pixels = image.convertToFormat(kStoredFormat);
    const Header header{static_cast<std::uint32_t>(pixels.width()),
                        static_cast<std::uint32_t>(pixels.height())};
    const qsizetype rowBytes = pixels.width() * kBytesPerPixel;
    // Can stay uninitialized because the header and rows below fill every byte: 2 by 3 pixels take
    // 8 + 8 * 3 = 32. A null image yields just a header of zeros, which the reader turns back into
    // a null image.
    QByteArray bytes(static_cast<qsizetype>(sizeof header) + rowBytes * pixels.height(),
                     Qt::Uninitialized);
    char* out = bytes.data();
    qToLittleEndian<std::uint32_t>(header.data(), header.size(), out);
    out += sizeof header;
    for (int y = 0; y < pixels.height(); ++y, out += rowBytes) {
        qToLittleEndian<std::uint32_t>(pixels.constScanLine(y), pixels.width(), out);
    }
    return bytes;
}

QImage PictureFromFileBytes(QByteArrayView bytes) {
    Header header{};
    if (bytes.size() < static_cast<qsizetype>(sizeof header)) {
        return {};
    }
    qFromLittleEndian<std::uint32_t>(bytes.data(), header.size(), header.data());
    const auto [width, height] = header;
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) {
        return {};
    }
    const qsizetype rowBytes = static_cast<qsizetype>(width) * kBytesPerPixel;
    // Requiring the exact length refuses both cut-off and overlong input, and keeps the row loop
    // inside the bytes.
    if (bytes.size() != static_cast<qsizetype>(sizeof header) + rowBytes * height) {
        return {};
    }
    QImage image(static_cast<int>(width), static_cast<int>(height), kStoredFormat);
    const char* row = bytes.data() + sizeof header;
    // If the allocation failed, the height is 0 and the null image is returned untouched.
    for (int y = 0; y < image.height(); ++y, row += rowBytes) {
        qFromLittleEndian<std::uint32_t>(row, width, image.scanLine(y));
    }
    return image;
}

}  // namespace kolbenhub::assets
