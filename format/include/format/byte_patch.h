#pragma once

// Single bytes to change in a save game, in memory or on disk.

#include <cstddef>
#include <cstdint>
#include <span>

namespace kolbenhub {

struct BytePatch {
    std::size_t offset;  // counted from 0
    std::uint8_t value;

    bool operator==(const BytePatch&) const = default;
};

// Changes the bytes in memory as writing the patches in order would change them on disk.
void ApplyPatches(std::span<std::uint8_t> bytes, std::span<const BytePatch> patches);

}  // namespace kolbenhub
