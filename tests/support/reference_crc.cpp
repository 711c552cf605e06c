/*
 * Checks the game's CRC with a plain shift register and no table, ReferenceGameCrc building on
 * Bzip2Crc.
 */
#include "support/reference_crc.h"

namespace kolbenhub::test {

// The highest bit goes first, so each byte enters at the top. No bytes give 0, the complement of
// the starting value.
std::uint32_t Bzip2Crc(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFF'FFFF;
    for (const std::uint8_t byte : bytes) {
        crc ^= std::uint32_t{byte} << 24;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000'0000u) ? (crc << 1) ^ 0x04C1'1DB7u : crc << 1;
        }
    }
    return ~crc;
}

std::uint32_t ReferenceGameCrc(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) {
        return 0;
    }
    const auto last = bytes.last(4);
    const std::uint32_t lastFour = std::uint32_t{last[0]} << 24 | std::uint32_t{last[1]} << 16 |
                                   std::uint32_t{last[2]} << 8 | std::uint32_t{last[3]};
    // With exactly four bytes the CRC part is 0 and the result is those four: 00 00 01 02 gives
    // 0x0102.
    return Bzip2Crc(bytes.first(bytes.size() - 4)) ^ lastFour;
}

}  // namespace kolbenhub::test
