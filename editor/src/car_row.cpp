#include "editor/car_row.h"

#include <array>
#include <string>

namespace kolbenhub {

namespace {

constexpr std::array<std::string_view, 4> kLeadingHeaders = {"Wagen", "Slot", "Position",
                                                             "Datensatz"};
constexpr std::array<std::string_view, 3> kTrailingHeaders = {"DatenStart", "CarIndex", "Junkman"};

// Decimal text with at least `width` digits, filled with leading zeros.
std::string ZeroPadded(std::uint64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return digits;
}

std::string BlockText(const TuningBlock& block, Column column) {
    switch (column) {
        case Column::DatenStart:
            return std::to_string(block.start);
        case Column::Junkman:
            return std::to_string(block.junkman);
        default:
            return std::to_string(
                block.levels[static_cast<int>(column) - static_cast<int>(Column::FirstLevel)]);
    }
}

}  // namespace

CarRow CarRow::Placeholder() {
    return CarRow{std::string(kNoSaveGameLoaded), std::nullopt};
}

std::string_view ColumnHeader(Column column) {
    const auto index = static_cast<std::size_t>(column);
    if (index < kLeadingHeaders.size()) {
        return kLeadingHeaders[index];
    }
    if (column < Column::DatenStart) {
        return kCategories[index - kLeadingHeaders.size()].name;
    }
    return kTrailingHeaders[index - static_cast<std::size_t>(Column::DatenStart)];
}

std::string CellText(const CarRow& row, std::size_t slot, Column column) {
    if (column == Column::Wagen) {
        return row.name;
    }
    if (!row.record) {
        return {};
    }
    const CarRecord& record = *row.record;
    switch (column) {
        case Column::Slot:
            return ZeroPadded(slot, 3);
        case Column::Position:
            return ZeroPadded(record.position, 5);
        case Column::Datensatz:
            return std::to_string(record.dataSet);
        case Column::CarIndex:
            return std::to_string(record.carIndex);
        default:
            return record.block ? BlockText(*record.block, column) : std::string();
    }
}

}  // namespace kolbenhub
