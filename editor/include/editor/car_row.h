#pragma once

// One row of the car list: the car's name and the record the search found. Places in the file
// show as positions counted from 1.

#include <cstddef>
#include <string>

#include "format/car_search.h"
#include "texts/list_columns.h"

namespace kolbenhub {

struct CarRow {
    std::string name;  // UTF-8, as the car list names the car
    CarRecord record;

    // A second car of a kind: the game keeps no tuning block for it.
    bool IsDuplicate() const { return !record.block; }

    bool operator==(const CarRow&) const = default;
};

// A cell's text: decimal numbers, the slot (the row's number, from 1) with at least three
// digits and the record's position with at least five. A cell the row has nothing for is empty.
std::string CellText(const CarRow& row, std::size_t slot, Column column);

}  // namespace kolbenhub
