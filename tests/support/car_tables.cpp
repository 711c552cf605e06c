/*
 * Builds tables of numbered cars and copies a table back into plain entries, counting cars from 1
 * in both directions.
 */
#include "support/car_tables.h"

#include <string>
#include <vector>

namespace kolbenhub::test {

KeyBytes NumberedKey(int carIndex) {
    // The index is cut to its low byte, so keys differ within a table of up to 256 cars; car 257
    // would get car 1's key.
    return {0xC7, static_cast<std::uint8_t>(carIndex)};
}

CarTable NumberedCars(int count) {
    std::vector<CarTableEntry> entries;
    for (int carIndex = 1; carIndex <= count; ++carIndex) {
        entries.push_back({"Wagen " + std::to_string(carIndex), NumberedKey(carIndex)});
    }
    return CarTable(entries);
}

std::vector<CarTableEntry> EntriesOf(const CarTable& table) {
    std::vector<CarTableEntry> entries;
    for (std::size_t carIndex = 1; carIndex <= table.size(); ++carIndex) {
        const Car car = table.at(carIndex);
        CarTableEntry& entry = entries.emplace_back(CarTableEntry{std::string(car.name), {}});
        // A car without a key keeps the empty one.
        if (car.key) {
            entry.key = Bytes(car.key->begin(), car.key->end());
        }
    }
    return entries;
}

}  // namespace kolbenhub::test
