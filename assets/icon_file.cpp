/*
 * Packs square images into one ICO file, each stored as a PNG. A header of 6 bytes and an entry of
 * 16 bytes per image come first, followed by the PNG data in the same order. Header and data grow
 * side by side in one loop, since each entry needs the size and place of its PNG.
 */
#include "icon_file.h"

#include <QBuffer>
#include <QtEndian>

namespace kolbenhub::assets {

namespace {

constexpr int kHeaderSize = 6;
constexpr int kEntrySize = 16;
constexpr int kLargestSize = 256;

void AppendLittleEndian16(QByteArray& bytes, quint16 value) {
    const quint16 stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

void AppendLittleEndian32(QByteArray& bytes, quint32 value) {
    const quint32 stored = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

QByteArray PngBytes(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? png : QByteArray();
}

}  // namespace

QByteArray IconFileBytes(const std::vector<QImage>& images) {
    QByteArray header;
    AppendLittleEndian16(header, 0);  // reserved
    AppendLittleEndian16(header, 1);  // an icon, not a cursor
    AppendLittleEndian16(header, static_cast<quint16>(images.size()));
    QByteArray data;
    // The first PNG starts behind all entries: with two images at 6 + 2 * 16 = 38. If it is 500
    // bytes long, the second starts at 538.
    quint32 offset = kHeaderSize + kEntrySize * static_cast<quint32>(images.size());
    for (const QImage& image : images) {
        const QByteArray png = PngBytes(image);
        // One unfit image gives up the whole file; the empty result is what SaveBytes in the
        // drawing program reports as unwritten.
        if (image.width() != image.height() || image.width() > kLargestSize || png.isEmpty()) {
            return {};
        }
        // Width and height in one byte each, where 0 stands for 256.
        header.append(static_cast<char>(image.width() % kLargestSize));
        header.append(static_cast<char>(image.height() % kLargestSize));
        header.append('\0');               // no palette
        header.append('\0');               // reserved
        AppendLittleEndian16(header, 1);   // colour planes
        AppendLittleEndian16(header, 32);  // bits per pixel
        AppendLittleEndian32(header, static_cast<quint32>(png.size()));
        AppendLittleEndian32(header, offset);
        offset += static_cast<quint32>(png.size());
        data.append(png);
    }
    return header + data;
}

}  // namespace kolbenhub::assets
