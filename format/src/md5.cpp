/*
 * Computes the MD5 digest of bytes held in memory. Md5 runs Compress over the whole 64-byte blocks
 * where they lie, then builds the padded end in a buffer of its own and compresses that too. The
 * four state words carry the result from block to block, so the blocks have to go through in
 * order; at the end they are written out as the digest, lowest byte first.
 */
#include "format/md5.h"

#include <bit>
#include <cstring>

#include "format/little_endian.h"

namespace kolbenhub {

namespace {

using State = std::array<std::uint32_t, 4>;

// Per round of 16 steps: the left rotations, and the word each step takes.
constexpr std::array<std::array<int, 4>, 4> kShifts = {
    {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}}};

// floor(2^32 * |sin(i + 1)|), as RFC 1321 lists them.
constexpr std::array<std::uint32_t, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Mixes one block into the state; `block` must have 64 readable bytes.
void Compress(State& state, const std::uint8_t* block) {
    std::array<std::uint32_t, 16> words{};
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = ReadLittleEndian32(block + 4 * i);
    }
    // Copies, because the values from before this block are added to the result of the 64 steps.
    auto [a, b, c, d] = state;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        std::uint32_t mixed = 0;
        int word = 0;
        switch (round) {
            case 0:
                mixed = (b & c) | (~b & d);
                word = step;
                break;
            case 1:
                mixed = (d & b) | (~d & c);
                // Each round takes all 16 words once, in an order of its own: steps 16, 17 and 18
                // take words 1, 6 and 11.
                word = (5 * step + 1) % 16;
                break;
            case 2:
                mixed = b ^ c ^ d;
                word = (3 * step + 5) % 16;
                break;
            default:
                mixed = c ^ (b | ~d);
                word = (7 * step) % 16;
                break;
        }
        // Taken before the words change places, since it needs the old a; unsigned sums wrap at
        // 2^32, as MD5 wants.
        const std::uint32_t sum = a + mixed + kSines[step] + words[word];
        // Each word is overwritten only after its old value has moved on, so b, which c still
        // needs, comes last.
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

}  // namespace

Md5Digest Md5(std::span<const std::uint8_t> bytes) {
    State state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const std::size_t whole = bytes.size() / 64 * 64;
    for (std::size_t offset = 0; offset < whole; offset += 64) {
        Compress(state, bytes.data() + offset);
    }
    // The rest, a one bit, zeros up to 56 bytes of a block, and the length in bits.
    std::array<std::uint8_t, 128> tail{};
    const std::size_t rest = bytes.size() - whole;
    // An empty span may have a null data pointer, which memcpy must not get even for zero bytes.
    if (rest > 0) {
        std::memcpy(tail.data(), bytes.data() + whole, rest);
    }
    tail[rest] = 0x80;
    // The 0x80 byte and the 8 bytes of length have to fit behind the rest: 55 + 1 + 8 fills one
    // block exactly, and from 56 on a second one is needed.
    const std::size_t tailSize = rest < 56 ? 64 : 128;
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    for (int i = 0; i < 8; ++i) {
        // Lowest byte first: for 3 bytes of input, 24 goes into tail[56] and zeros follow.
        tail[tailSize - 8 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    for (std::size_t offset = 0; offset < tailSize; offset += 64) {
        Compress(state, tail.data() + offset);
    }
    Md5Digest digest{};
    for (std::size_t i = 0; i < state.size(); ++i) {
        WriteLittleEndian32(digest.data() + 4 * i, state[i]);
    }
    return digest;
}

}  // namespace kolbenhub
