#include "format/key_index.h"

#include <algorithm>
#include <utility>

#include "format/car_table.h"

namespace kolbenhub {

namespace {

constexpr std::size_t kHeadBytes = 8;
// The size kept for a key longer than its head, whose further bytes only the table holds.
constexpr std::uint8_t kLongKey = kHeadBytes + 1;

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

// What sorting and telling keys apart read of each car, in arrays of their own that stay in
// the cache: the key's head, and its size where the head holds the whole key, so that only
// longer keys have to be looked up in the table.
struct KeyIndex::CarKeys {
    explicit CarKeys(const CarTable& table);

    std::span<const std::uint8_t> Key(std::uint32_t car) const { return *table.at(car + 1).key; }
    bool IsShort(std::uint32_t car) const { return sizes[car] < kLongKey; }

    // Step 1: the cars with a key, in byte order of their keys, a key that is the beginning of
    // another one first; cars that share a key stand together.
    void SortByKey();
    // Keys of one head agree in their first eight bytes, zeros standing in for missing ones:
    // of two short ones the shorter is the beginning of the other, otherwise their further
    // bytes decide.
    bool LessInHead(std::uint32_t a, std::uint32_t b) const {
        if (IsShort(a) && IsShort(b)) {
            return sizes[a] < sizes[b];
        }
        return std::ranges::lexicographical_compare(Key(a), Key(b));
    }
    bool SameKey(std::uint32_t a, std::uint32_t b) const {
        return heads[a] == heads[b] && sizes[a] == sizes[b] &&
               (IsShort(a) || std::ranges::equal(Key(a), Key(b)));
    }
    void AppendKey(std::uint32_t car, std::vector<std::uint8_t>& bytes) const;

    const CarTable& table;
    std::vector<std::uint64_t> heads;  // by car, from 0
    std::vector<std::uint8_t> sizes;   // by car, up to kLongKey
    std::vector<std::uint32_t> keyed;  // the cars with a key; sorted by SortByKey
    std::size_t keyBytes = 0;          // the bytes of all their keys
};

// Three steps: the cars sorted by their keys, each key stored once, and the ranges of keys
// that begin with each byte value.
KeyIndex::KeyIndex(const CarTable& table) : keyOfCar_(table.size(), kNoKey) {
    CarKeys cars(table);
    cars.SortByKey();
    StoreEachKeyOnce(cars);
    FindFirstByteRanges();
}

KeyIndex::CarKeys::CarKeys(const CarTable& table)
    : table(table), heads(table.size()), sizes(table.size()) {
    keyed.reserve(table.size());
    for (std::uint32_t car = 0; car < table.size(); ++car) {
        if (const auto carKey = table.at(car + 1).key) {
            heads[car] = Head(*carKey);
            sizes[car] = static_cast<std::uint8_t>(std::min<std::size_t>(carKey->size(), kLongKey));
            keyed.push_back(car);
            keyBytes += carKey->size();
        }
    }
}

void KeyIndex::CarKeys::SortByKey() {
    SortByHead(keyed, heads);
    const auto byKey = [this](std::uint32_t a, std::uint32_t b) { return LessInHead(a, b); };
    for (auto run = keyed.begin(); run != keyed.end();) {
        const std::uint64_t head = heads[*run];
        const auto next = std::find_if(run + 1, keyed.end(),
                                       [&](std::uint32_t car) { return heads[car] != head; });
        if (next - run > 1) {
            std::sort(run, next, byKey);
        }
        run = next;
    }
}

// Inline, since StoreEachKeyOnce calls it for every key: a call each time costs several per cent.
inline void KeyIndex::CarKeys::AppendKey(std::uint32_t car,
                                         std::vector<std::uint8_t>& bytes) const {
    if (IsShort(car)) {
        // Out of the head, whose first byte is its highest.
        std::array<std::uint8_t, kHeadBytes> head;
        for (std::size_t byte = 0; byte < kHeadBytes; ++byte) {
            head[byte] = ByteOf(heads[car], kHeadBytes - 1 - byte);
        }
        bytes.insert(bytes.end(), head.begin(), head.begin() + sizes[car]);
    } else {
        const auto carKey = Key(car);
        bytes.insert(bytes.end(), carKey.begin(), carKey.end());
    }
}

// Step 2: each key once, in the sorted order, and for each car the id of its key.
void KeyIndex::StoreEachKeyOnce(const CarKeys& cars) {
    const std::vector<std::uint32_t>& sorted = cars.keyed;
    keyStarts_.reserve(sorted.size() + 1);
    keyBytes_.reserve(cars.keyBytes);
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const std::uint32_t car = sorted[i];
        if (i == 0 || !cars.SameKey(sorted[i - 1], car)) {
            keyStarts_.push_back(static_cast<std::uint32_t>(keyBytes_.size()));
            cars.AppendKey(car, keyBytes_);
        }
        keyOfCar_[car] = static_cast<std::uint32_t>(keyStarts_.size() - 1);
    }
    keyStarts_.push_back(static_cast<std::uint32_t>(keyBytes_.size()));
}

// Step 3: the keys that begin with each byte value; the empty key, first if there is one,
// begins with none.
void KeyIndex::FindFirstByteRanges() {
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
