#include "rules/junkman.h"

#include <algorithm>

#include "format/category.h"

namespace kolbenhub {

namespace {

// The categories from the highest bit down.
constexpr std::array<Category, layout::kCategoryCount> kDecodeOrder = {
    Nitro, Turbo, Motor, Getriebe, Fahrwerk, Bremsen, Reifen};

constexpr std::array<long long, 8> kTurboLocked = {33, 34, 39, 40, 41, 42, 43, 50};
constexpr std::array<long long, 8> kAllLocked = {37, 38, 44, 45, 46, 47, 48, 49};

}  // namespace

JunkmanParts DecodeJunkman(std::uint8_t value) {
    JunkmanParts parts{};
    for (const Category category : kDecodeOrder) {
        const std::uint8_t weight = layout::kJunkmanWeight[category];
        if (value >= weight) {
            parts[category] = true;
            value = static_cast<std::uint8_t>(value - weight);
        }
    }
    return parts;
}

std::uint8_t JunkmanByte(const JunkmanParts& parts) {
    std::uint8_t value = 0;
    for (int category = 0; category < layout::kCategoryCount; ++category) {
        if (parts[category]) {
            value = static_cast<std::uint8_t>(value + layout::kJunkmanWeight[category]);
        }
    }
    return value;
}

JunkmanLock LockGroup(long long carIndex) {
    if (std::ranges::find(kTurboLocked, carIndex) != kTurboLocked.end()) {
        return JunkmanLock::TurboOnly;
    }
    if (std::ranges::find(kAllLocked, carIndex) != kAllLocked.end()) {
        return JunkmanLock::AllParts;
    }
    return JunkmanLock::None;
}

}  // namespace kolbenhub
