#include "tools/car_key_hash.h"

#include <array>
#include <cstddef>

namespace kolbenhub::tools {

namespace {

using Word = std::uint32_t;

// The shifts of lookup2's three mixing rounds: in each, `a` takes `c` shifted right, `b` takes
// `a` shifted left, and `c` takes `b` shifted right.
struct RoundShifts {
    int a;
    int b;
    int c;
};
constexpr std::array<RoundShifts, 3> kMixRounds = {{{13, 8, 13}, {12, 16, 5}, {3, 10, 15}}};

// Stirs three words so that every input bit reaches every output bit: lookup2's mixing step.
void Mix(Word& a, Word& b, Word& c) {
    for (const RoundShifts& shift : kMixRounds) {
        a -= b + c;
        a ^= c >> shift.a;
        b -= c + a;
        b ^= a << shift.b;
        c -= a + b;
        c ^= b >> shift.c;
    }
}

// The golden ratio's bits: lookup2 starts its first two words with them.
constexpr Word kGoldenRatio = 0x9E3779B9;

// Adds up to 12 bytes into the three words, each word taking four little-endian bytes. The
// last, short piece leaves the lowest byte of the third word to the text's length.
void AddPiece(std::array<Word, 3>& words, std::string_view piece, bool last) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const std::size_t shift = last && i >= 8 ? i - 8 + 1 : i % 4;
        words[i / 4] += Word{static_cast<std::uint8_t>(piece[i])} << (8 * shift);
    }
}

}  // namespace

std::uint32_t Lookup2(std::string_view text, std::uint32_t start) {
    std::array<Word, 3> words = {kGoldenRatio, kGoldenRatio, start};
    constexpr std::size_t kPiece = 12;
    std::string_view rest = text;
    for (; rest.size() >= kPiece; rest.remove_prefix(kPiece)) {
        AddPiece(words, rest.substr(0, kPiece), false);
        Mix(words[0], words[1], words[2]);
    }
    words[2] += static_cast<Word>(text.size());
    AddPiece(words, rest, true);
    Mix(words[0], words[1], words[2]);
    return words[2];
}

Bytes GameCarKey(std::string_view frontend, std::string_view vehicle) {
    Bytes key;
    for (const std::string_view name : {frontend, vehicle}) {
        const Word hash = Lookup2(name, kGameHashStart);
        for (int byte = 0; byte < 4; ++byte) {
            key.push_back(static_cast<std::uint8_t>(hash >> (8 * byte)));
        }
    }
    return key;
}

}  // namespace kolbenhub::tools
