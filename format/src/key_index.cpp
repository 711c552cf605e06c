#include "format/key_index.h"

#include <algorithm>
#include <utility>

#include "format/car_table.h"

namespace kolbenhub {

namespace {

constexpr std::size_t kHeadBytes = 8;

// The first eight bytes of a key as one number, short keys padded with zeros: compared as
// numbers, heads put keys in byte order except among keys that agree in those bytes.
std::uint64_t Head(std::span<const std::uint8_t> key) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < kHeadBytes; ++i) {
        head = (head << 8) | (i < key.size() ? key[i] : 0);
    }
    return head;
}

std::uint8_t ByteOf(std::uint64_t head, std::size_t byte) {
    return static_cast<std::uint8_t>(head >> (8 * byte));
}

// Sorts the cars by the heads of their keys one byte at a time from the lowest, keeping the
// order of equal bytes: a few steps per car where comparing sorts take dozens for the largest
// tables. A byte that is the same in every head moves nothing and is skipped; short keys
// leave most of them zero.
void SortByHead(std::vector<std::uint32_t>& cars, const std::vector<std::uint64_t>& heads) {
    std::array<std::array<std::uint32_t, 256>, kHeadBytes> counts{};
    std::uint64_t anyBits = 0;
    std::uint64_t allBits = ~std::uint64_t{0};
    for (const std::uint32_t car : cars) {
        anyBits |= heads[car];
        allBits &= heads[car];
        for (std::size_t byte = 0; byte < kHeadBytes; ++byte) {
            ++counts[byte][ByteOf(heads[car], byte)];
        }
    }
    std::vector<std::uint32_t> moved(cars.size());
    for (std::size_t byte = 0; byte < kHeadBytes; ++byte) {
        if (ByteOf(anyBits ^ allBits, byte) == 0) {
            continue;
        }
        std::uint32_t start = 0;
        for (std::uint32_t& count : counts[byte]) {
            start += std::exchange(count, start);
        }
        for (const std::uint32_t car : cars) {
            moved[counts[byte][ByteOf(heads[car], byte)]++] = car;
        }
        cars.swap(moved);
    }
}

}  // namespace

KeyIndex::KeyIndex(const CarTable& table) : keyOfCar_(table.size(), kNoKey) {
    // What sorting and telling keys apart read of each car, in arrays of their own that stay
    // in the cache: the key's head, and its size where the head holds the whole key, so that
    // only longer keys have to be looked up in the table.
    constexpr std::uint8_t kLongKey = kHeadBytes + 1;
    std::vector<std::uint64_t> heads(table.size());
    std::vector<std::uint8_t> sizes(table.size());
    std::vector<std::uint32_t> sorted;
    sorted.reserve(table.size());
    std::size_t keyBytes = 0;
    for (std::uint32_t car = 0; car < table.size(); ++car) {
        if (const auto carKey = table.at(car + 1).key) {
            heads[car] = Head(*carKey);
            sizes[car] = static_cast<std::uint8_t>(std::min<std::size_t>(carKey->size(), kLongKey));
            sorted.push_back(car);
            keyBytes += carKey->size();
        }
    }
    const auto key = [&](std::uint32_t car) { return *table.at(car + 1).key; };

    // The cars with a key, in byte order of their keys, a key that is the beginning of another
    // one first; cars that share a key stand together. Keys of one head agree in their first
    // eight bytes, zeros standing in for missing ones: of two short ones the shorter is the
    // beginning of the other, otherwise their further bytes decide.
    SortByHead(sorted, heads);
    const auto byKey = [&](std::uint32_t a, std::uint32_t b) {
        if (sizes[a] < kLongKey && sizes[b] < kLongKey) {
            return sizes[a] < sizes[b];
        }
        return std::ranges::lexicographical_compare(key(a), key(b));
    };
    for (auto run = sorted.begin(); run != sorted.end();) {
        const std::uint64_t head = heads[*run];
        const auto next = std::find_if(run + 1, sorted.end(),
                                       [&](std::uint32_t car) { return heads[car] != head; });
        if (next - run > 1) {
            std::sort(run, next, byKey);
        }
        run = next;
    }

    const auto sameKey = [&](std::uint32_t a, std::uint32_t b) {
        return heads[a] == heads[b] && sizes[a] == sizes[b] &&
               (sizes[a] < kLongKey || std::ranges::equal(key(a), key(b)));
    };
    keyStarts_.reserve(sorted.size() + 1);
    keyBytes_.reserve(keyBytes);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const std::uint32_t car = sorted[i];
        if (i == 0 || !sameKey(sorted[i - 1], car)) {
            keyStarts_.push_back(static_cast<std::uint32_t>(keyBytes_.size()));
            if (sizes[car] < kLongKey) {
                for (std::size_t byte = 0; byte < sizes[car]; ++byte) {
                    keyBytes_.push_back(ByteOf(heads[car], kHeadBytes - 1 - byte));
                }
            } else {
                const auto carKey = key(car);
                keyBytes_.insert(keyBytes_.end(), carKey.begin(), carKey.end());
            }
        }
        keyOfCar_[car] = static_cast<std::uint32_t>(keyStarts_.size() - 1);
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

}  // namespace kolbenhub
