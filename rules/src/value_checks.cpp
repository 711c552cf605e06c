/*
 * Checks stored bytes and chosen parts against the game's limits, without changing anything.
 */
#include "rules/value_checks.h"

#include "format/categories.h"
#include "format/save_layout.h"

namespace kolbenhub {

bool IsValidJunkmanByte(std::uint8_t value) {
    return value <= layout::kJunkmanMax;
}

CheckedLevel CheckStoredLevel(std::size_t stored, std::size_t listLength) {
    if (stored < listLength) {
        return {stored, true};
    }
    // The list needs at least one entry. Stored level 5 in a list of 4 gives level 3, marked
    // invalid.
    return {listLength - 1, false};
}

bool JunkmanFits(int category, std::size_t level, std::size_t listLength) {
    const bool needsLevel = category == Nitro || category == Turbo;
    // A list shorter than 2 offers nothing above stock, so level 0 is enough there.
    return !needsLevel || level != 0 || listLength < 2;
}

}  // namespace kolbenhub
