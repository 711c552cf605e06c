/*
 * Translates between the Junkman byte and one flag per category, with both directions reading the
 * same weights from kCategories.
 */
#include "rules/junkman.h"

#include "format/categories.h"

namespace kolbenhub {

JunkmanParts DecodeJunkman(std::uint8_t value) {
    JunkmanParts parts{};
    for (int category = 0; category < kCategoryCount; ++category) {
        parts[category] = (value & kCategories[category].junkmanWeight) != 0;
    }
    return parts;
}

std::uint8_t JunkmanByte(const JunkmanParts& parts) {
    std::uint8_t value = 0;
    for (int category = 0; category < kCategoryCount; ++category) {
        if (parts[category]) {
            // Adding works like setting a bit, since each category has its own and is visited
            // once.
            value = static_cast<std::uint8_t>(value + kCategories[category].junkmanWeight);
        }
    }
    return value;
}

}  // namespace kolbenhub
