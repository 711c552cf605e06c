/*
 * Applies patches in order, so the last wins at a repeated offset; each offset must lie inside
 * `bytes`.
 */
#include "format/byte_patch.h"

namespace kolbenhub {

void ApplyPatches(std::span<std::uint8_t> bytes, std::span<const BytePatch> patches) {
    for (const BytePatch& patch : patches) {
        bytes[patch.offset] = patch.value;
    }
}

}  // namespace kolbenhub
