#pragma once

// The game's CRC computed another way than the program computes it: bit by bit, through
// CRC-32/BZIP2 of all bytes but the last four, XORed with those four read big-endian.

#include <cstdint>
#include <span>

namespace kolbenhub::test {

std::uint32_t Bzip2Crc(std::span<const std::uint8_t> bytes);
std::uint32_t ReferenceGameCrc(std::span<const std::uint8_t> bytes);

}  // namespace kolbenhub::test
