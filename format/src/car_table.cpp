#include "format/car_table.h"

#include <algorithm>

namespace kolbenhub {

namespace {

bool SameKey(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// A car's key for sorting: its first eight bytes as one number (short keys padded with zeros)
// decide most comparisons without reaching for the key's own bytes.
struct SortKey {
    std::uint64_t head;
    std::uint32_t car;
};

std::uint64_t Head(std::span<const std::uint8_t> key) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        head = (head << 8) | (i < key.size() ? key[i] : 0);
    }
    return head;
}

}  // namespace

KeyIndex::KeyIndex(std::span<const CarTableEntry> entries) : keyOfCar_(entries.size(), kNoKey) {
    // The cars with a key, in byte order of their keys, a key that is the beginning of another
    // one first; cars that share a key stand together.
    const auto key = [&](std::uint32_t car) { return std::span(*entries[car].key); };
    std::vector<SortKey> sorted;
    sorted.reserve(entries.size());
    for (std::uint32_t car = 0; car < entries.size(); ++car) {
        if (entries[car].key) {
            sorted.push_back({Head(key(car)), car});
        }
    }
    std::sort(sorted.begin(), sorted.end(), [&](const SortKey& a, const SortKey& b) {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        const auto keyA = key(a.car);
        const auto keyB = key(b.car);
        return std::lexicographical_compare(keyA.begin(), keyA.end(), keyB.begin(), keyB.end());
    });
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const auto carKey = key(sorted[i].car);
        if (i == 0 || !SameKey(key(sorted[i - 1].car), carKey)) {
            keyStarts_.push_back(static_cast<std::uint32_t>(keyBytes_.size()));
            keyBytes_.insert(keyBytes_.end(), carKey.begin(), carKey.end());
        }
        keyOfCar_[sorted[i].car] = static_cast<std::uint32_t>(keyStarts_.size() - 1);
    }
    keyStarts_.push_back(static_cast<std::uint32_t>(keyBytes_.size()));

    hasEmptyKey_ = KeyCount() > 0 && KeySize(0) == 0;
    for (std::uint32_t k = hasEmptyKey_ ? 1 : 0; k < KeyCount(); ++k) {
        Range& range = byFirstByte_[KeyByte(k, 0)];
        if (range.first == range.last) {
            range.first = k;
        }
        range.last = k + 1;
    }
}

CarTable::CarTable(std::vector<CarTableEntry> entries)
    : entries_(std::move(entries)), keys_(entries_) {}

}  // namespace kolbenhub
