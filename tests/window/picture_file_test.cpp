// The window's pictures as the program stores them: what goes in comes out pixel for pixel,
// bytes that are not a whole picture file give no picture, and every picture the window
// asks for is there, the same as the desktop's PNG icons drawn beside them.

#include "assets/picture_file.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <array>
#include <cstdint>
#include <string>

#include "assets/asset_paths.h"
#include "assets/picture.h"

namespace kolbenhub::test {
namespace {

using assets::PictureFileBytes;
using assets::PictureFromFileBytes;

// Every alpha level and colours that differ by channel, so that a swapped channel, a lost
// premultiplication or a row out of place shows.
QImage Gradient() {
    QImage image(256, 3, QImage::Format_ARGB32);
    for (int x = 0; x < image.width(); ++x) {
        image.setPixelColor(x, 0, QColor(x, 255 - x, 40, x));
        image.setPixelColor(x, 1, QColor(200, x, 10, 255));
        image.setPixelColor(x, 2, QColor(x / 2, 30, x, 128));
    }
    return image;
}

TEST(PictureFile, GivesBackEveryPixelAsTheWindowPaintsIt) {
    const QImage original = Gradient();
    const QImage restored = PictureFromFileBytes(PictureFileBytes(original));
    EXPECT_EQ(restored.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(restored, original.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QByteArray Header(std::uint32_t width, std::uint32_t height) {
    QByteArray header(8, Qt::Uninitialized);
    qToLittleEndian(width, header.data());
    qToLittleEndian(height, header.data() + 4);
    return header;
}

TEST(PictureFile, IsLittleEndianWhateverTheMachine) {
    QImage halfRed(2, 1, QImage::Format_ARGB32);
    halfRed.setPixelColor(0, 0, QColor(255, 0, 0));
    halfRed.setPixelColor(1, 0, QColor(255, 0, 0, 128));
    // Width 2, height 1, then premultiplied ARGB: ff ff 00 00 and 80 80 00 00, low byte first.
    EXPECT_EQ(PictureFileBytes(halfRed).toHex(' '),
              QByteArray("02 00 00 00 01 00 00 00 00 00 ff ff 00 00 80 80"));
}

struct BadBytes {
    std::string name;
    QByteArray bytes;
};

class PictureFileRefuses : public testing::TestWithParam<BadBytes> {};

TEST_P(PictureFileRefuses, BytesThatAreNotAWholePicture) {
    EXPECT_TRUE(PictureFromFileBytes(GetParam().bytes).isNull());
}

const QByteArray kTwoByTwo = PictureFileBytes(Gradient().copy(0, 0, 2, 2));

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureFileRefuses,
    testing::Values(BadBytes{"Empty", {}}, BadBytes{"ShortOfAHeader", Header(2, 2).left(7)},
                    BadBytes{"NoWidth", Header(0, 2)}, BadBytes{"NoHeight", Header(2, 0)},
                    BadBytes{"OnePixelShort", kTwoByTwo.chopped(4)},
                    BadBytes{"OneByteShort", kTwoByTwo.chopped(1)},
                    BadBytes{"OneByteOver", kTwoByTwo + '\0'},
                    BadBytes{"WiderThanAnyPicture", Header(0x40000000, 0x40000000)}),
    [](const testing::TestParamInfo<BadBytes>& info) { return info.param.name; });

TEST(WindowPictures, AreAllThere) {
    namespace names = assets::picture_names;
    QStringList paths;
    for (const std::string_view name :
         {names::kIcon16, names::kIcon32, names::kLogo, names::kListBackground}) {
        paths << assets::PicturePath(name);
    }
    for (const assets::SkinTile tile : assets::kSkinTiles) {
        paths << assets::SkinTilePath(tile);
    }
    for (const QString& path : paths) {
        EXPECT_FALSE(assets::LoadPicture(path).isNull()) << path.toStdString();
    }
}

TEST(WindowPictures, IconsEqualTheDesktopIconsDrawnBesideThem) {
    const std::pair<std::string_view, const char*> icons[] = {
        {assets::picture_names::kIcon16, "icon16.png"},
        {assets::picture_names::kIcon32, "icon32.png"}};
    for (const auto& [picture, png] : icons) {
        const QImage desktop(QStringLiteral(KOLBENHUB_ART_DIR "/") + QString::fromLatin1(png));
        ASSERT_FALSE(desktop.isNull()) << png;
        EXPECT_EQ(assets::LoadPicture(assets::PicturePath(picture)).toImage(),
                  desktop.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << png;
    }
}

// Windows' icon of the program, read back as Windows reads it: an ICO directory of one entry
// for each of the two sizes Explorer and the task bar show, each a PNG image of that size at
// its offset, the same pixels as the desktop's icon of that size.
TEST(WindowsIcon, HoldsTheDesktopIconOfEverySize) {
    QFile file(
        QStringLiteral(KOLBENHUB_ART_DIR "/") +
        QString::fromLatin1(assets::picture_names::kWindowsIcon.data(),
                            static_cast<qsizetype>(assets::picture_names::kWindowsIcon.size())));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray icon = file.readAll();
    const auto word = [&icon](qsizetype at) {
        return qFromLittleEndian<quint16>(icon.data() + at);
    };
    const auto dword = [&icon](qsizetype at) {
        return qFromLittleEndian<quint32>(icon.data() + at);
    };
    const std::array<int, 2> sizes = {16, 32};
    ASSERT_GE(icon.size(), 6 + 16 * static_cast<qsizetype>(sizes.size()));
    EXPECT_EQ(word(0), 0);  // reserved
    EXPECT_EQ(word(2), 1);  // an icon
    ASSERT_EQ(word(4), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int size = sizes[i];
        SCOPED_TRACE("icon of " + std::to_string(size) + " px");
        const qsizetype entry = 6 + 16 * static_cast<qsizetype>(i);
        EXPECT_EQ(static_cast<unsigned char>(icon[entry]), size % 256);  // 0 stands for 256
        EXPECT_EQ(static_cast<unsigned char>(icon[entry + 1]), size % 256);
        const quint32 length = dword(entry + 8);
        const quint32 offset = dword(entry + 12);
        ASSERT_LE(qsizetype(offset) + qsizetype(length), icon.size());
        const QImage image = QImage::fromData(icon.mid(offset, length), "PNG");
        ASSERT_EQ(image.size(), QSize(size, size));
        const QImage desktop(QStringLiteral(KOLBENHUB_ART_DIR "/icon%1.png").arg(size));
        EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32),
                  desktop.convertToFormat(QImage::Format_ARGB32));
    }
}

}  // namespace
}  // namespace kolbenhub::test
