// The car table keeps every car's name and key apart although they share one buffer each.

#include "format/car_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/car_tables.h"
#include "support/printers.h"

namespace kolbenhub {
namespace {

using namespace std::string_literals;

TEST(CarTable, GivesBackEveryCarAsItWasAdded) {
    // Neighbours that differ only in where one car ends and the next begins.
    const std::vector<CarTableEntry> entries = {
        {"Alpha", Bytes{0x01, 0x02}},
        {"", Bytes{0x03}},
        {"Ohne Schluessel", std::nullopt},
        {"Leerer Schluessel", Bytes{}},
        {"", std::nullopt},
        {"K\u00E4fer \u20AC", Bytes{0x00, 0x00, 0x00}},
        {"Null\0Byte"s, Bytes{0xFF}},
        {"Alpha", Bytes{0x01, 0x02}},
    };
    EXPECT_EQ(test::EntriesOf(CarTable(entries)), entries);
}

TEST(CarTable, HasNoCarZeroAndNoneBeyondItsSize) {
    const CarTable cars({{"Alpha", Bytes{0x01}}, {"Beta", Bytes{0x02}}});
    EXPECT_EQ(cars.at(2).name, "Beta");
    EXPECT_THROW(cars.at(0), std::out_of_range);
    EXPECT_THROW(cars.at(3), std::out_of_range);
    EXPECT_THROW(CarTable().at(1), std::out_of_range);
}

}  // namespace
}  // namespace kolbenhub
