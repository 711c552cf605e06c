#pragma once

// Where NFSMW keeps a car's tuning in its save game. Every place of the save game that the
// editor reads or writes is named here and nowhere else, as a byte offset counted from 0.

#include <array>
#include <cstddef>
#include <cstdint>

namespace kolbenhub::layout {

// The only thing a save game is recognised by.
inline constexpr std::size_t kSaveSize = 63'596;

// A car record: three bytes we skip, three zero bytes, the car's key, the filter byte.
inline constexpr std::size_t kRecordLead = 3;
inline constexpr std::size_t kPatternZeroBytes = 3;
// The data-set number sits this far behind the record's first byte, whatever the key's length.
inline constexpr std::size_t kDataSetDistance = 18;

// The filter byte behind a car's key: career cars (none won in races) or the player's own cars.
inline constexpr std::uint8_t kFilterCareerCars = 2;
inline constexpr std::uint8_t kFilterMyCars = 4;

// Data set d owns the 408-byte block that starts at BlockOffset(d). From 88 on the block
// would end beyond the file: the game keeps no block for a second car of the same kind. Data
// set 0 is no failure: its block starts 408 bytes before the first one.
inline constexpr std::int64_t kBlockSize = 408;
inline constexpr std::int64_t kFirstBlockOffset = 27'893;
inline constexpr int kFirstDuplicateDataSet = 88;

constexpr std::int64_t BlockOffset(int dataSet) {
    return kFirstBlockOffset + kBlockSize * (dataSet - 1);
}

// Inside a data set's block: the level bytes of the seven tuning categories, four bytes apart
// (categories.h lists them in the program's order), then the Junkman byte. The Junkman byte
// holds one bit per level byte, the lowest for the first one. A set bit 7 makes it invalid.
inline constexpr int kTyresLevelOffset = 288;
inline constexpr int kBrakesLevelOffset = 292;
inline constexpr int kSuspensionLevelOffset = 296;
inline constexpr int kGearboxLevelOffset = 300;
inline constexpr int kEngineLevelOffset = 304;
inline constexpr int kTurboLevelOffset = 308;
inline constexpr int kNitroLevelOffset = 312;
inline constexpr int kJunkmanOffset = 316;
inline constexpr std::uint8_t kJunkmanMax = 127;

// The bit of the Junkman byte that belongs to the level byte at `levelOffset`.
constexpr std::uint8_t JunkmanBit(int levelOffset) {
    return static_cast<std::uint8_t>(1U << ((levelOffset - kTyresLevelOffset) / 4));
}

// The career as the game keeps it (documented by a public port of the game, see README.md): a
// byte for the stage, the prologue or the place on the Blacklist of the rival being challenged,
// and behind it the player's cash, a little-endian 32-bit number.
inline constexpr std::size_t kCareerStageOffset = 0x4038;
inline constexpr std::size_t kCashOffset = 0x4039;
inline constexpr std::uint8_t kPrologueStage = 16;
inline constexpr std::uint8_t kLowestBlacklistPlace = 15;  // the first rival; the last is 1

// The game's own checks of a save game. A header of seven
// little-endian 32-bit fields: the magic bytes, the file's length, the sizes of block A and
// block B, and the CRCs of block A, of block B and of the header's first six fields. Block B
// runs to the end of the file and closes with an MD5 over most of the file.
inline constexpr std::array<std::uint8_t, 4> kMagic = {0x32, 0x30, 0x43, 0x4D};  // "20CM"
inline constexpr std::size_t kLengthField = 0x04;
inline constexpr std::size_t kBlockASizeField = 0x08;
inline constexpr std::size_t kBlockBSizeField = 0x0C;
inline constexpr std::size_t kBlockACrcField = 0x10;
inline constexpr std::size_t kBlockBCrcField = 0x14;
inline constexpr std::size_t kHeaderCrcField = 0x18;
inline constexpr std::size_t kBlockAStart = 0x1C;
inline constexpr std::size_t kBlockASize = 8;
inline constexpr std::size_t kBlockBStart = kBlockAStart + kBlockASize;
inline constexpr std::size_t kBlockBSize = kSaveSize - kBlockBStart;
inline constexpr std::size_t kMd5Start = 0x34;
inline constexpr std::size_t kMd5Field = kSaveSize - 16;  // the MD5 covers [kMd5Start, here)
static_assert(kBlockBSize == 0xF848);

}  // namespace kolbenhub::layout
