// The two checksums the game keeps: its own CRC-32 and MD5, against published values and
// against a computation of another kind on generated inputs.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "format/game_crc.h"
#include "format/md5.h"
#include "support/reference_crc.h"

namespace kolbenhub {
namespace {

// Feeds texts and generated bytes to GameCrc and Md5 and compares the results with fixed values or
// with a second computation. Bytes turns a text into the input both functions take, zero bytes
// included, and Hex turns a digest into the notation of the expected values. The CRC has two lines
// of proof: fixed inputs, and random ones checked against a reference that is itself first held to
// a known value.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Writes the high half of each byte first, in lower case, since the expected digests are compared
// as plain text.
std::string Hex(const Md5Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : digest) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

struct CrcCase {
    std::string input;
    std::uint32_t crc;
};

class GameCrcTest : public ::testing::TestWithParam<CrcCase> {};

TEST_P(GameCrcTest, GivesThePublishedValue) {
    EXPECT_EQ(GameCrc(Bytes(GetParam().input)), GetParam().crc);
}

// Inputs shorter than four bytes, "" and "abc", give 0. With exactly four, nothing is left in
// front of them, and the CRC-32 of an empty input is 0, so the XOR leaves the four bytes as they
// are.
INSTANTIATE_TEST_SUITE_P(Inputs, GameCrcTest,
                         ::testing::Values(CrcCase{"123456789", 0x74527081}, CrcCase{"", 0},
                                           CrcCase{"abc", 0},
                                           // Four bytes give themselves, read big-endian.
                                           CrcCase{"\x12\x34\x56\x78", 0x12345678},
                                           CrcCase{std::string("\0\0\0\0", 4), 0},
                                           CrcCase{"\xFF\xFE\x01\x80", 0xFFFE0180}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Ties the reference to the well-known check value of this CRC, so the comparison below does not
// rest on two computations sharing one mistake.
TEST(GameCrc, TheReferenceIsCrc32Bzip2) {
    EXPECT_EQ(test::Bzip2Crc(Bytes("123456789")), 0xFC891918u);
}

TEST(GameCrc, EqualsCrc32Bzip2OfAllButTheLastFourBytesXoredWithThem) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(20261216);
    // 4 is the shortest input with four last bytes to split off, and 5 leaves one byte in front of
    // them. 63 to 65 lie around a multiple of 64, and the last length is 63560.
    for (const std::size_t length : {4, 5, 8, 63, 64, 65, 1000, 63'596 - 36}) {
        std::vector<std::uint8_t> bytes(length);
        for (std::uint8_t& byte : bytes) {
            byte = static_cast<std::uint8_t>(random());
        }
        EXPECT_EQ(GameCrc(bytes), test::ReferenceGameCrc(bytes)) << length << " bytes";
    }
}

struct Md5Case {
    std::string input;
    std::string digest;
};

class Md5Test : public ::testing::TestWithParam<Md5Case> {};

// Compares the digest as hex text, so a failure prints it in the form in which the expected value
// is written.
TEST_P(Md5Test, GivesTheDigestOfRfc1321) {
    EXPECT_EQ(Hex(Md5(Bytes(GetParam().input))), GetParam().digest);
}

// The test suite of RFC 1321, appendix A.5; the inputs of 62 and 80 bytes end in a block of
// their own and two blocks of padding.
INSTANTIATE_TEST_SUITE_P(
    Rfc1321, Md5Test,
    ::testing::Values(Md5Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
                      Md5Case{"a", "0cc175b9c0f1b6a831c399e269772661"},
                      Md5Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                      Md5Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                      Md5Case{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
                      Md5Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                              "d174ab98d277d9f5a5611c2c9f419d9f"},
                      Md5Case{
                          "1234567890123456789012345678901234567890123456789012345678901234567890"
                          "1234567890",
                          "57edf4a22be3c955ac49da2e2107b67a"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace kolbenhub
