// The game's checksums: when they hold, what a change breaks, and how saving and the command
// line's correction keep them.

#include "format/save_checksums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "format/checksum_files.h"
#include "support/car_tables.h"
#include "support/expected_messages.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "support/save_game_on_disk.h"

namespace kolbenhub {
namespace {

using test::ReadFile;

// The checksum fields a save changes, written out from the game's layout: the MD5 in the last
// 16 bytes, the CRCs of block B and of the header.
std::set<std::size_t> ChangingChecksumOffsets() {
    std::set<std::size_t> offsets;
    for (std::size_t i = 0; i < 16; ++i) {
        offsets.insert(63'580 + i);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        offsets.insert(0x14 + i);
        offsets.insert(0x18 + i);
    }
    return offsets;
}

// File offsets of the eight bytes of data set 1: levels, Motor first, and the Junkman byte.
const std::set<std::size_t> kDataSet1Bytes = {28197, 28193, 28189, 28205,
                                              28181, 28185, 28201, 28209};

struct DamageCase {
    std::string name;
    std::function<void(SaveBytes&)> damage;
};

class ChecksumsHoldTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(ChecksumsHoldTest, AnyChangedByteOrHeaderFieldBreaksThem) {
    SaveBytes save = test::SaveBuilder()
                         .Record(1000, test::NumberedKey(2), layout::kFilterCareerCars, 1)
                         .Levels(1, {1, 1, 1, 1, 1, 1, 1})
                         .WithChecksums()
                         .Bytes();
    ASSERT_TRUE(ChecksumsHold(save));
    GetParam().damage(save);
    EXPECT_FALSE(ChecksumsHold(save));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, ChecksumsHoldTest,
    ::testing::Values(DamageCase{"Magic", [](SaveBytes& s) { s[3] = 'N'; }},
                      DamageCase{"LengthField", [](SaveBytes& s) { s[0x04] ^= 1; }},
                      DamageCase{"BlockASizeField", [](SaveBytes& s) { s[0x08] = 9; }},
                      DamageCase{"BlockBSizeField", [](SaveBytes& s) { s[0x0D] ^= 1; }},
                      DamageCase{"BlockACrc", [](SaveBytes& s) { s[0x10] ^= 1; }},
                      DamageCase{"BlockBCrc", [](SaveBytes& s) { s[0x17] ^= 1; }},
                      DamageCase{"HeaderCrc", [](SaveBytes& s) { s[0x18] ^= 1; }},
                      DamageCase{"BlockA", [](SaveBytes& s) { s[0x1C] ^= 1; }},
                      // Covered by the CRC of block B, not by the MD5.
                      DamageCase{"BeforeTheMd5", [](SaveBytes& s) { s[0x33] ^= 1; }},
                      DamageCase{"CarData", [](SaveBytes& s) { s[28197] = 4; }},
                      DamageCase{"Md5", [](SaveBytes& s) { s.back() ^= 1; }}),
    [](const auto& info) { return info.param.name; });

// A header field that is not the game's, with every checksum computed to match it: only the
// header check itself tells such a file from the game's.
struct ForeignHeader {
    std::string name;
    std::int64_t position;  // counted from 1, as the builder takes it
    std::uint8_t value;
};

const ForeignHeader kForeignHeaders[] = {
    {"Magic", 1, 'X'}, {"LengthField", 5, 0x6D}, {"BlockBSizeField", 13, 0x49}};

test::SaveBuilder WithForeignHeader(test::SaveBuilder save, const ForeignHeader& foreign) {
    return save.WithChecksums().Byte(foreign.position, foreign.value).Resealed();
}

class ForeignHeaderTest : public ::testing::TestWithParam<ForeignHeader> {};

TEST_P(ForeignHeaderTest, HoldsNoChecksumsOfTheGame) {
    const SaveBytes save = WithForeignHeader(test::SaveBuilder(), GetParam()).Bytes();
    ASSERT_TRUE(ChecksumCorrections(save).empty());
    EXPECT_FALSE(HasGameHeader(save));
    EXPECT_FALSE(ChecksumsHold(save));
}

INSTANTIATE_TEST_SUITE_P(Fields, ForeignHeaderTest, ::testing::ValuesIn(kForeignHeaders),
                         [](const auto& info) { return info.param.name; });

std::string Hex(std::span<const std::uint8_t> bytes) {
    std::string hex;
    for (const std::uint8_t byte : bytes) {
        hex += "0123456789abcdef"[byte >> 4];
        hex += "0123456789abcdef"[byte & 0xF];
    }
    return hex;
}

// The header and the MD5 of one save game as a separate program computed them from the game's
// layout (Python's MD5 and a bit-by-bit CRC over the ranges as documented), so that a range or
// field the program gets wrong cannot pass by agreeing with itself.
TEST(ChecksumsHold, EqualTheValuesComputedApartForOneSaveGame) {
    const SaveBytes save = test::SaveBuilder().Byte(28197, 3).WithChecksums().Bytes();
    EXPECT_EQ(Hex(std::span(save).first(0x1C)),
              "3230434d6cf800000800000048f800008422fb383dfd1137f3a7d187");
    EXPECT_EQ(Hex(std::span(save).last(16)), "12d8f24f06d69a47aa81588ea3a44ad9");
    EXPECT_TRUE(ChecksumsHold(save));
}

TEST(ChecksumsHold, NotForASaveGameOfZeros) {
    EXPECT_FALSE(ChecksumsHold(SaveBytes(layout::kSaveSize, 0)));
}

class SaveChecksumsTest : public test::SaveGameOnDisk {
protected:
    void OpenWithChecksumsAndChange() {
        ASSERT_NO_FATAL_FAILURE(OpenAndClick(TwoCars().WithChecksums(), 0));
        editor.ChooseLevel(Engine, 4);
        editor.SetBox(Brakes, true);
    }

    // Every byte in which the save game differs from its backup is one of the eight bytes or
    // of the checksum fields a save changes.
    void ExpectOnlyTheEightBytesAndChecksumsChanged() {
        std::set<std::size_t> allowed = ChangingChecksumOffsets();
        allowed.insert(kDataSet1Bytes.begin(), kDataSet1Bytes.end());
        for (const std::size_t offset :
             test::DifferingOffsets(ReadFile(Backup(1)), ReadFile(path))) {
            EXPECT_TRUE(allowed.contains(offset)) << offset;
        }
    }
};

TEST_F(SaveChecksumsTest, SaveCorrectsChecksumsThatHeldAtLoading) {
    ASSERT_NO_FATAL_FAILURE(OpenWithChecksumsAndChange());
    editor.Save();

    EXPECT_EQ(editor.messages.shown,
              std::vector<Message>{test::expected::SavedWithChecksums(Backup(1))});
    const SaveBytes saved = ReadFile(path);
    EXPECT_TRUE(ChecksumsHold(saved));
    EXPECT_EQ(saved[28197], 4);
    EXPECT_EQ(ReadFile(Backup(1)), original);
    const std::vector<std::size_t> changed = test::DifferingOffsets(original, saved);
    for (const std::size_t offset : ChangingChecksumOffsets()) {
        // Each field changed; a single byte of it may keep its value by chance.
        EXPECT_TRUE(std::ranges::any_of(changed, [&](std::size_t c) {
            return c / 4 == offset / 4;
        })) << offset;
    }
    ExpectOnlyTheEightBytesAndChecksumsChanged();
}

TEST_F(SaveChecksumsTest, SaveGameChangedElsewhereGetsOnlyTheEightBytesAndTheReminder) {
    const test::SaveBuilder changedByHand = TwoCars().WithChecksums().Byte(5000, 0x42);
    ASSERT_NO_FATAL_FAILURE(OpenAndClick(changedByHand, 0));
    editor.ChooseLevel(Engine, 4);
    editor.Save();

    EXPECT_EQ(editor.messages.shown, std::vector<Message>{test::expected::Saved(Backup(1))});
    EXPECT_EQ(test::DifferingOffsets(original, ReadFile(path)), std::vector<std::size_t>{28197});
}

class ForeignHeaderSaveTest : public SaveChecksumsTest,
                              public ::testing::WithParamInterface<ForeignHeader> {};

TEST_P(ForeignHeaderSaveTest, GetsOnlyTheEightBytesAndTheReminder) {
    ASSERT_NO_FATAL_FAILURE(OpenAndClick(WithForeignHeader(TwoCars(), GetParam()), 0));
    editor.ChooseLevel(Engine, 4);
    editor.Save();

    EXPECT_EQ(editor.messages.shown, std::vector<Message>{test::expected::Saved(Backup(1))});
    EXPECT_EQ(test::DifferingOffsets(original, ReadFile(path)), std::vector<std::size_t>{28197});
}

INSTANTIATE_TEST_SUITE_P(Fields, ForeignHeaderSaveTest, ::testing::ValuesIn(kForeignHeaders),
                         [](const auto& info) { return info.param.name; });

class ForeignHeaderFileTest : public test::SaveGameOnDisk,
                              public ::testing::WithParamInterface<ForeignHeader> {};

TEST_P(ForeignHeaderFileTest, IsNeitherCheckedNorCorrected) {
    const SaveBytes foreign = WithForeignHeader(TwoCars(), GetParam()).Bytes();
    test::WriteFile(path, foreign);
    EXPECT_EQ(std::get<ChecksumCheck>(CheckChecksums(path)), ChecksumCheck::ForeignHeader);
    EXPECT_EQ(FixChecksums(SystemDisk(), path).status, ChecksumFix::ForeignHeader);
    EXPECT_EQ(ReadFile(path), foreign);
    EXPECT_FALSE(std::filesystem::exists(Backup(1)));
}

INSTANTIATE_TEST_SUITE_P(Fields, ForeignHeaderFileTest, ::testing::ValuesIn(kForeignHeaders),
                         [](const auto& info) { return info.param.name; });

struct WriteFault {
    std::string name;
    std::optional<std::size_t> failingWrite;  // the backup is write 0, the new save game 1
    std::optional<std::size_t> failingSync;   // the backup is sync 0
};

class ChecksumWriteFaultTest : public SaveChecksumsTest,
                               public ::testing::WithParamInterface<WriteFault> {};

TEST_P(ChecksumWriteFaultTest, LeavesTheSaveGameAsItWasAndNamesTheCompleteBackup) {
    ASSERT_NO_FATAL_FAILURE(OpenWithChecksumsAndChange());
    disk.failingWrite = GetParam().failingWrite;
    disk.failingSync = GetParam().failingSync;
    editor.Save();

    EXPECT_EQ(editor.messages.shown,
              std::vector<Message>{test::expected::WriteFailed(
                  Backup(1),
                  "Die Datei konnte wegen eines Ein-/Ausgabefehlers nicht geschrieben werden.")});
    EXPECT_EQ(ReadFile(Backup(1)), original);
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_FALSE(editor.session().SaveEnabled());
}

INSTANTIATE_TEST_SUITE_P(Faults, ChecksumWriteFaultTest,
                         ::testing::Values(WriteFault{"WriteOfTheNewSaveGame", 1, std::nullopt},
                                           WriteFault{"SyncOfTheNewSaveGame", std::nullopt, 1}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolbenhub
