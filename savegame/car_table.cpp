#include "savegame/car_table.h"

#include <algorithm>

namespace kolbenhub {

namespace {

// Byte order, a key that is the beginning of another one first.
bool KeyLess(const Bytes& a, const Bytes& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

KeyIndex::KeyIndex(std::span<const CarTableEntry> entries) {
    for (const CarTableEntry& entry : entries) {
        if (entry.key) {
            keys_.push_back(*entry.key);
        }
    }
    std::sort(keys_.begin(), keys_.end(), KeyLess);
    keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());

    hasEmptyKey_ = !keys_.empty() && keys_.front().empty();
    for (std::uint32_t key = hasEmptyKey_ ? 1 : 0; key < keys_.size(); ++key) {
        Range& range = byFirstByte_[keys_[key].front()];
        if (range.first == range.last) {
            range.first = key;
        }
        range.last = key + 1;
    }

    keyOfCar_.reserve(entries.size());
    for (const CarTableEntry& entry : entries) {
        if (!entry.key) {
            keyOfCar_.push_back(kNoKey);
            continue;
        }
        const auto found = std::lower_bound(keys_.begin(), keys_.end(), *entry.key, KeyLess);
        keyOfCar_.push_back(static_cast<std::uint32_t>(found - keys_.begin()));
    }
}

CarTable::CarTable(std::vector<CarTableEntry> entries)
    : entries_(std::move(entries)), keys_(entries_) {}

}  // namespace kolbenhub
