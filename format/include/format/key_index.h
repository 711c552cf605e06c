#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kolbenhub {

class CarTable;

// The distinct keys of the table, sorted, so that one pass over a save game finds the
// records of every car at once. The keys lie one after the other in one buffer.
class KeyIndex {
public:
    static constexpr std::uint32_t kNoKey = UINT32_MAX;

    explicit KeyIndex(const CarTable& table);

    std::size_t KeyCount() const { return keyStarts_.empty() ? 0 : keyStarts_.size() - 1; }
    // The key id of the car at `position` (0-based), or kNoKey.
    std::uint32_t KeyOfCar(std::size_t position) const { return keyOfCar_[position]; }

    // Calls visit(keyId) for every key that stands in `save` from `keyStart` on and is
    // followed by `filter`.
    template <typename Visit>
    void ForEachMatch(std::span<const std::uint8_t> save, std::size_t keyStart, std::uint8_t filter,
                      Visit&& visit) const;

private:
    // Each car's key as sorting and telling keys apart read it (key_index.cpp).
    struct CarKeys;

    // The steps of the constructor after sorting, in their order.
    void StoreEachKeyOnce(const CarKeys& sorted);
    void FindFirstByteRanges();

    // Keys [first, last) begin with one byte value; found once instead of at every place of
    // the save game that starts with three zero bytes.
    struct Range {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
    };

    std::size_t KeySize(std::size_t key) const { return keyStarts_[key + 1] - keyStarts_[key]; }
    std::uint8_t KeyByte(std::size_t key, std::size_t depth) const {
        return keyBytes_[keyStarts_[key] + depth];
    }

    // The first key of [lo, hi) for which `holds` is false; it holds for a leading run.
    template <typename Holds>
    static std::uint32_t FirstWhereNot(std::uint32_t lo, std::uint32_t hi, Holds holds) {
        while (lo < hi) {
            const std::uint32_t middle = lo + (hi - lo) / 2;
            if (holds(middle)) {
                lo = middle + 1;
            } else {
                hi = middle;
            }
        }
        return lo;
    }

    std::vector<std::uint8_t> keyBytes_;
    std::vector<std::uint32_t> keyStarts_;  // key i is keyBytes_[keyStarts_[i], keyStarts_[i + 1])
    std::vector<std::uint32_t> keyOfCar_;
    bool hasEmptyKey_ = false;
    std::array<Range, 256> byFirstByte_{};
};

template <typename Visit>
void KeyIndex::ForEachMatch(std::span<const std::uint8_t> save, std::size_t keyStart,
                            std::uint8_t filter, Visit&& visit) const {
    if (keyStart >= save.size()) {
        return;
    }
    if (hasEmptyKey_ && save[keyStart] == filter) {
        visit(std::uint32_t{0});
    }
    // Keys [lo, hi) match the save game in their first `depth` bytes; the order puts a key of
    // exactly `depth` bytes first among them.
    std::uint32_t lo = byFirstByte_[save[keyStart]].first;
    std::uint32_t hi = byFirstByte_[save[keyStart]].last;
    for (std::size_t depth = 1; lo < hi; ++depth) {
        const std::size_t at = keyStart + depth;
        if (at >= save.size()) {
            return;
        }
        const std::uint8_t byte = save[at];
        if (KeySize(lo) == depth) {
            if (byte == filter) {
                visit(lo);
            }
            ++lo;
        }
        lo = FirstWhereNot(lo, hi, [&](std::uint32_t key) { return KeyByte(key, depth) < byte; });
        hi = FirstWhereNot(lo, hi, [&](std::uint32_t key) { return KeyByte(key, depth) == byte; });
    }
}

}  // namespace kolbenhub
