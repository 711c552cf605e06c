#include "tools/car_key_hash.h"

#include <array>
#include <cstddef>

namespace kolbenhub::tools {

namespace {

using Word = std::uint32_t;

// Stirs three words so that every input bit reaches every output bit: lookup2's mixing step.
void Mix(Word& a, Word& b, Word& c) {
    a -= b + c;
    a ^= c >> 13;
    b -= c + a;
    b ^= a << 8;
    c -= a + b;
    c ^= b >> 13;
    a -= b + c;
    a ^= c >> 12;
    b -= c + a;
    b ^= a << 16;
    c -= a + b;
    c ^= b >> 5;
    a -= b + c;
    a ^= c >> 3;
    b -= c + a;
    b ^= a << 10;
    c -= a + b;
    c ^= b >> 15;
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
