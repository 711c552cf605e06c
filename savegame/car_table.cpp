/*
 * Gives each distinct key in a car list a number and lets cars look theirs up. Cars with a key are
 * sorted by its bytes, each distinct key is stored once in one joined byte array, and every car
 * sharing it gets the same number. Because numbers follow byte order, the keys beginning with a
 * given byte form one unbroken run.
 */
#include "savegame/car_table.h"

#include <algorithm>

namespace kolbenhub {

namespace {

// Byte order, a key that is the beginning of another one first.
bool KeyLess(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

bool SameKey(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

KeyIndex::KeyIndex(std::span<const CarTableEntry> entries) : keyOfCar_(entries.size(), kNoKey) {
    // The cars with a key, in the order of their keys; cars that share a key stand together.
    std::vector<std::uint32_t> cars;
    cars.reserve(entries.size());
    for (std::uint32_t car = 0; car < entries.size(); ++car) {
        if (entries[car].key) {
            cars.push_back(car);
        }
    }
    const auto key = [&](std::uint32_t car) { return std::span(*entries[car].key); };
    std::sort(cars.begin(), cars.end(),
              [&](std::uint32_t a, std::uint32_t b) { return KeyLess(key(a), key(b)); });

    for (std::size_t i = 0; i < cars.size(); ++i) {
        // Comparing with the previous car is enough, as sorting has put equal keys side by side.
        if (i == 0 || !SameKey(key(cars[i - 1]), key(cars[i]))) {
            keyStarts_.push_back(static_cast<std::uint32_t>(keyBytes_.size()));
            keyBytes_.insert(keyBytes_.end(), key(cars[i]).begin(), key(cars[i]).end());
        }
        keyOfCar_[cars[i]] = static_cast<std::uint32_t>(keyStarts_.size() - 1);
    }
    // A closing offset ends the last key: keys of 2 and 3 bytes give 0, 2, 5.
    keyStarts_.push_back(static_cast<std::uint32_t>(keyBytes_.size()));

    hasEmptyKey_ = KeyCount() > 0 && KeySize(0) == 0;
    // An empty key sorts first and has no first byte to file it under.
    for (std::uint32_t k = hasEmptyKey_ ? 1 : 0; k < KeyCount(); ++k) {
        Range& range = byFirstByte_[KeyByte(k, 0)];
        if (range.first == range.last) {
            range.first = k;
        }
        range.last = k + 1;
    }
}

// The index reads entries_, since the parameter has been moved from by then.
CarTable::CarTable(std::vector<CarTableEntry> entries)
    : entries_(std::move(entries)), keys_(entries_) {}

}  // namespace kolbenhub
