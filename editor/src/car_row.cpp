/*
 * Makes the text of one car list cell from a found record. CellText answers the columns that each
 * record can fill and passes the rest to BlockText, which needs a tuning block. File offsets count
 * from 0 and go through Position before they are shown.
 */
#include "editor/car_row.h"

#include <string>

namespace kolbenhub {

namespace {

// A place in the file as the player counts it.
std::uint64_t Position(std::int64_t offset) {
    // Offset 0 shows as 1.
    return static_cast<std::uint64_t>(offset) + 1;
}

// Decimal text with at least `width` digits, filled with leading zeros.
std::string ZeroPadded(std::uint64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    // The width is a minimum: with width 3, 7 becomes "007", while 1234 stays whole.
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return digits;
}

std::string BlockText(const TuningBlock& block, Column column) {
    switch (column) {
        case Column::BlockStart:
            return std::to_string(Position(block.blockOffset));
        case Column::Junkman:
            return std::to_string(block.junkman);
        default:
            // The level columns must follow FirstLevel without gaps, in the order of `levels`:
            // FirstLevel + 2 reads levels[2].
            return std::to_string(
                block.levels[static_cast<int>(column) - static_cast<int>(Column::FirstLevel)]);
    }
}

}  // namespace

std::string CellText(const CarRow& row, std::size_t slot, Column column) {
    if (column == Column::Name) {
        return row.name;
    }
    const CarRecord& record = row.record;
    switch (column) {
        case Column::Slot:
            return ZeroPadded(slot, 3);
        case Column::Position:
            return ZeroPadded(Position(record.offset), 5);
        case Column::DataSet:
            return std::to_string(record.dataSet);
        case Column::CarIndex:
            return std::to_string(record.carIndex);
        default:
            // A duplicate has no block, so its block start, Junkman and level cells stay empty.
            return record.block ? BlockText(*record.block, column) : std::string();
    }
}

}  // namespace kolbenhub
