/*
 * Computes a 32-bit CRC over a range of bytes, highest bit first, with a table built at compile
 * time.
 */
#include "format/game_crc.h"

#include <array>

namespace kolbenhub {

namespace {

constexpr std::uint32_t kPolynomial = 0x04C11DB7;

constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t top = 0; top < 256; ++top) {
        std::uint32_t value = top << 24;
        for (int bit = 0; bit < 8; ++bit) {
            value = (value & 0x8000'0000u) ? (value << 1) ^ kPolynomial : value << 1;
        }
        table[top] = value;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

}  // namespace

std::uint32_t GameCrc(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) {
        return 0;
    }
    // Exactly four bytes skip the loop and come back as they are: 00 00 00 01 gives 1.
    std::uint32_t reg = ~(std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
                          std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]});
    for (const std::uint8_t byte : bytes.subspan(4)) {
        // A new byte enters at the low end and selects a table entry only four steps later; no
        // zeros are fed in after the last byte.
        reg = (reg << 8 | byte) ^ kTable[reg >> 24];
    }
    return ~reg;
}

}  // namespace kolbenhub
