#pragma once

// MD5 (RFC 1321), which the game keeps over most of its save game. Written here so that the
// core needs no library beyond the standard one on every platform it is built for.

#include <array>
#include <cstdint>
#include <span>

namespace kolbenhub {

using Md5Digest = std::array<std::uint8_t, 16>;

Md5Digest Md5(std::span<const std::uint8_t> bytes);

}  // namespace kolbenhub
