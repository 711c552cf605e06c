#pragma once

// The car table: every car the program can recognise, read at start-up from the player's own
// car list or the one beside the program, and replaced whole when the player adopts a list.
// The names lie one after the other in
// one string and the keys in one byte buffer, so that even the largest list is read with a
// handful of allocations instead of two for every car.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "format/key_index.h"

namespace kolbenhub {

using Bytes = std::vector<std::uint8_t>;

// A car as code writes it down: the tests and the benchmarks make their tables of these.
struct CarTableEntry {
    std::string name;  // UTF-8
    // The bytes that follow three zero bytes in the car's record. Nothing when the key text
    // held characters that are not hexadecimal digits: such a car keeps its place in the table
    // but is never found.
    std::optional<Bytes> key;

    bool operator==(const CarTableEntry&) const = default;
};

// A car of the table, seen in the table's own buffers: valid while the table stays unchanged
// where it is.
struct Car {
    std::string_view name;                             // UTF-8
    std::optional<std::span<const std::uint8_t>> key;  // as in CarTableEntry
};

// The table counts its cars with a signed 16-bit number.
inline constexpr std::size_t kMaxCars = 32'767;

// Collects the cars of a table in their order; the table takes them over whole.
class CarTableBuilder {
public:
    // Throws std::length_error when the names together would pass 4 GiB or the keys 2 GiB.
    void Add(std::string_view name, std::optional<std::span<const std::uint8_t>> key);
    void Reserve(std::size_t cars, std::size_t nameBytes, std::size_t keyBytes);
    std::size_t size() const { return ends_.size(); }

private:
    friend class CarTable;

    // Where a car's name and key end in the buffers; the next car's begin there, the first
    // car's at the start. Eight bytes a car: the largest table takes a quarter of a
    // megabyte less than with a flag of its own for the cars without a key.
    struct End {
        static constexpr std::uint32_t kNoKey = std::uint32_t{1} << 31;  // set in `key`

        std::uint32_t name = 0;
        std::uint32_t key = 0;

        std::uint32_t KeyEnd() const { return key & ~kNoKey; }
        bool Keyed() const { return (key & kNoKey) == 0; }
    };

    std::string names_;
    Bytes keys_;
    std::vector<End> ends_;
};

class CarTable {
public:
    CarTable() = default;
    explicit CarTable(CarTableBuilder cars);
    explicit CarTable(const std::vector<CarTableEntry>& entries);

    std::size_t size() const { return cars_.size(); }
    bool empty() const { return size() == 0; }
    // Some car has a key of hexadecimal digits, so that a search can find it.
    bool HasFindableCar() const;
    // carIndex counts from 1; throws std::out_of_range beyond the table.
    Car at(std::size_t carIndex) const;
    // Built at the first search rather than with the table: the program reads the table at
    // start-up, when no save game is open yet, and for the largest table the index costs
    // about as much as reading it. The program searches on one thread only.
    const KeyIndex& keys() const;

private:
    CarTableBuilder cars_;
    mutable std::optional<KeyIndex> keys_;
};

}  // namespace kolbenhub
