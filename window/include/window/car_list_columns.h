#pragma once

// The car list's columns as the window shows them, one row per column of the list
// (editor/car_row.h): the width each has before all but the names' are hidden, and where its
// text stands in a cell.

#include <Qt>
#include <array>
#include <cstddef>

#include "editor/car_row.h"

namespace kolbenhub::car_list_columns {

struct ColumnLook {
    Column column;
    int width;
    Qt::Alignment alignment;
};

inline constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
inline constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

inline constexpr std::array<ColumnLook, kColumnCount> kColumns{{
    {Column::Name, 240, kLeft},
    {Column::Slot, 37, kRight},
    {Column::Position, 76, kRight},
    {Column::DataSet, 40, kRight},
    {LevelColumn(0), 65, kCentred},
    {LevelColumn(1), 65, kCentred},
    {LevelColumn(2), 65, kCentred},
    {LevelColumn(3), 65, kCentred},
    {LevelColumn(4), 65, kCentred},
    {LevelColumn(5), 65, kCentred},
    {LevelColumn(6), 65, kCentred},
    {Column::BlockStart, 96, kRight},
    {Column::CarIndex, 65, kCentred},
    {Column::Junkman, 65, kCentred},
}};

// The table names every column once, in the list's order.
constexpr bool InListOrder() {
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        if (kColumns[i].column != static_cast<Column>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(InListOrder());

constexpr const ColumnLook& LookOf(Column column) {
    return kColumns[static_cast<std::size_t>(column)];
}

}  // namespace kolbenhub::car_list_columns
