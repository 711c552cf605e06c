#include "support/car_tables.h"

#include <string>
#include <vector>

namespace kolbenhub::test {

KeyBytes NumberedKey(int carIndex) {
    return {0xC7, static_cast<std::uint8_t>(carIndex)};
}

CarTable NumberedCars(int count) {
    std::vector<CarTableEntry> entries;
    for (int carIndex = 1; carIndex <= count; ++carIndex) {
        entries.push_back({"Wagen " + std::to_string(carIndex), NumberedKey(carIndex)});
    }
    return CarTable(std::move(entries));
}

}  // namespace kolbenhub::test
