// The game's checksums seen from outside the program: Qt's MD5 and a bit-by-bit CRC over the
// places the game's layout gives, on the demo save game before and after the player saves it.

#include <QAbstractButton>
#include <QCryptographicHash>
#include <random>

#include "format/md5.h"
#include "support/expected_messages.h"
#include "support/file_bytes.h"
#include "support/reference_crc.h"
#include "window/window_fixture.h"

namespace kolbenhub::test {
namespace {

namespace fs = std::filesystem;

// Reads four bytes, lowest first, whatever the host's byte order: 6C F8 00 00 gives 0xF86C.
// Nothing checks the range, so offset + 3 must lie inside the save.
std::uint32_t Field(const std::vector<std::uint8_t>& save, std::size_t offset) {
    return std::uint32_t{save[offset]} | std::uint32_t{save[offset + 1]} << 8 |
           std::uint32_t{save[offset + 2]} << 16 | std::uint32_t{save[offset + 3]} << 24;
}

QByteArray QtMd5(std::span<const std::uint8_t> bytes) {
    return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(bytes.data()),
                                                   static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Md5);
}

// Everything the game checks, written out from its published layout.
void ExpectTheGameAccepts(const std::vector<std::uint8_t>& save) {
    // A wrong size leaves this function at once, which keeps the fixed offsets below in range.
    ASSERT_EQ(save.size(), 63'596u);
    EXPECT_EQ(std::string(save.begin(), save.begin() + 4), "20CM");
    // 0xF86C is 63,596, the size of the whole file; 0xF848 at 0x0C is 36 less, the bytes from 0x24
    // to the end.
    EXPECT_EQ(Field(save, 0x04), 0xF86Cu);
    EXPECT_EQ(Field(save, 0x08), 8u);
    EXPECT_EQ(Field(save, 0x0C), 0xF848u);
    const std::span<const std::uint8_t> all(save);
    EXPECT_EQ(Field(save, 0x10), ReferenceGameCrc(all.subspan(0x1C, 8)));
    EXPECT_EQ(Field(save, 0x14), ReferenceGameCrc(all.subspan(0x24)));
    // The ranges nest: this CRC covers the two before it, and the one at 0x14 covers the MD5 at
    // the end. A writer therefore has to fill in the MD5 first and this field last.
    EXPECT_EQ(Field(save, 0x18), ReferenceGameCrc(all.first(0x18)));
    const auto md5 = all.last(16);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(md5.data()), 16),
              QtMd5(all.subspan(0x34, 63'580 - 0x34)));
}

TEST(Md5, EqualsQtsOnGeneratedInputs) {
    std::mt19937 random(1321);
    // MD5 pads with at least nine bytes to blocks of 64: 55 bytes still fit one block, 56 need a
    // second, and 119 and 120 straddle the next such step. 63,528 is the length hashed in a save
    // game.
    for (const std::size_t length : {0, 1, 55, 56, 57, 63, 64, 65, 119, 120, 128, 4097, 63'528}) {
        std::vector<std::uint8_t> bytes(length);
        for (std::uint8_t& byte : bytes) {
            byte = static_cast<std::uint8_t>(random());
        }
        const Md5Digest digest = Md5(bytes);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(digest.data()), 16), QtMd5(bytes))
            << length << " bytes";
    }
}

class DemoSaveGame : public WindowTest {
protected:
    void SetUp() override {
        StartShown(ShippedCarList());
        fs::copy_file(KOLBENHUB_DEMO_SAVE, path);
    }

    const fs::path path = saveFolder / "Demo-Spielstand";
};

TEST_F(DemoSaveGame, CarriesTheGamesChecksums) {
    ExpectTheGameAccepts(ReadFile(path));
}

TEST_F(DemoSaveGame, SavingCorrectsTheChecksumsSoTheGameAcceptsTheFile) {
    OpenSaveGame(path);
    ClickRow(0);
    ChooseLevel(0, 1);
    Find<QAbstractButton>("saveButton")->click();

    EXPECT_EQ(Told(), std::vector<Message>{
                          expected::SavedWithChecksums(saveFolder / "Demo-Spielstand.~1")});
    const std::vector<std::uint8_t> saved = ReadFile(path);
    // The demo already carries valid checksums, so an unchanged file would pass the check below as
    // well.
    EXPECT_NE(saved, ReadFile(KOLBENHUB_DEMO_SAVE));
    ExpectTheGameAccepts(saved);
}

}  // namespace
}  // namespace kolbenhub::test
