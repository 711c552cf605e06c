#pragma once

// The CRC-32 the game keeps in its save games. It is not one of the catalogued CRC-32s: the
// polynomial is 0x04C11DB7, processed most significant bit first, but the register starts as
// the complement of the first four bytes instead of all ones. So it equals CRC-32/BZIP2 of all
// bytes but the last four, XORed with those four bytes read big-endian.

#include <cstdint>
#include <span>

namespace kolbenhub {

// 0 for fewer than four bytes.
std::uint32_t GameCrc(std::span<const std::uint8_t> bytes);

}  // namespace kolbenhub
