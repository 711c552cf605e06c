/*
 * Packs the names and keys of all cars into two shared buffers and keeps for each car only where
 * its name and its key end. A builder collects the cars through Add and is then moved into a
 * table, which finds the start of a car in the end of the one before it. Car indexes count from 1,
 * and a key handed out by at points into the table's buffer instead of owning its bytes.
 */
#include "format/car_table.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace kolbenhub {

void CarTableBuilder::Add(std::string_view name, std::optional<std::span<const std::uint8_t>> key) {
    constexpr std::size_t kNameLimit = std::numeric_limits<std::uint32_t>::max();
    constexpr std::size_t kKeyLimit = End::kNoKey - 1;
    const std::size_t keySize = key ? key->size() : 0;
    // Both tests come before the first append, so a car that does not fit leaves the builder as it
    // was. Subtracting from the limits avoids the overflow that adding up the sizes could cause.
    if (name.size() > kNameLimit - names_.size() || keySize > kKeyLimit - keys_.size()) {
        throw std::length_error("car table too large");
    }
    names_.append(name);
    if (key) {
        keys_.insert(keys_.end(), key->begin(), key->end());
    }
    const auto keyEnd = static_cast<std::uint32_t>(keys_.size());
    // A car without a key repeats the key end reached so far, marked with kNoKey: after keys of 3
    // and 2 bytes it stores 5 | kNoKey, and the next key starts at 5. An empty key stores the same
    // end unmarked and so still counts as a key.
    ends_.push_back(
        {static_cast<std::uint32_t>(names_.size()), key ? keyEnd : keyEnd | End::kNoKey});
}

void CarTableBuilder::Reserve(std::size_t cars, std::size_t nameBytes, std::size_t keyBytes) {
    ends_.reserve(cars);
    names_.reserve(nameBytes);
    keys_.reserve(keyBytes);
}

CarTable::CarTable(CarTableBuilder cars) : cars_(std::move(cars)) {}

Car CarTable::at(std::size_t carIndex) const {
    if (carIndex == 0 || carIndex > size()) {
        throw std::out_of_range("no car with that index");
    }
    // Car 1 has no car before it; car 3 starts where car 2 ends, which is ends_[1].
    const CarTableBuilder::End begin =
        carIndex == 1 ? CarTableBuilder::End{} : cars_.ends_[carIndex - 2];
    const CarTableBuilder::End& end = cars_.ends_[carIndex - 1];
    Car car{std::string_view(cars_.names_.data() + begin.name, end.name - begin.name),
            std::nullopt};
    if (end.Keyed()) {
        car.key = std::span(cars_.keys_.data() + begin.KeyEnd(), end.KeyEnd() - begin.KeyEnd());
    }
    return car;
}

bool CarTable::HasFindableCar() const {
    return std::ranges::any_of(cars_.ends_,
                               [](const CarTableBuilder::End& end) { return end.Keyed(); });
}

const KeyIndex& CarTable::keys() const {
    // Built from this table on the first call and kept for later ones.
    if (!keys_) {
        keys_.emplace(*this);
    }
    return *keys_;
}

CarTable::CarTable(const std::vector<CarTableEntry>& entries)
    : CarTable([&] {
          CarTableBuilder cars;
          for (const CarTableEntry& entry : entries) {
              cars.Add(entry.name, entry.key ? std::optional(std::span(*entry.key)) : std::nullopt);
          }
          return cars;
      }()) {}

}  // namespace kolbenhub
