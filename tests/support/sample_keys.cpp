/*
 * Computes a sample car's key from its index alone.
 */
#include "support/sample_keys.h"

#include <cstdint>

namespace kolbenhub::test {

// Indexes 256 apart share a key; car 2 ends in 0x02, 0x55.
KeyBytes SampleKey(int carIndex) {
    return {0x4B, 0x48, static_cast<std::uint8_t>(carIndex),
            static_cast<std::uint8_t>((carIndex * 37 + 11) & 0xFF)};
}

}  // namespace kolbenhub::test
