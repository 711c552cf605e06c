#pragma once

// The car list's columns as the window shows them, one row per column of the list
// (texts/list_columns.h): the width each is shown at, and where its text stands in a cell. Only the
// names are seen; the other columns are there, at no width, to carry each row's data.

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
inline constexpr int kHidden = 0;

inline constexpr std::array<ColumnLook, kColumnCount> kColumns{{
    {Column::Name, 240, kLeft},
    {Column::Slot, kHidden, kRight},
    {Column::Position, kHidden, kRight},
    {Column::DataSet, kHidden, kRight},
    {LevelColumn(0), kHidden, kCentred},
    {LevelColumn(1), kHidden, kCentred},
    {LevelColumn(2), kHidden, kCentred},
    {LevelColumn(3), kHidden, kCentred},
    {LevelColumn(4), kHidden, kCentred},
    {LevelColumn(5), kHidden, kCentred},
    {LevelColumn(6), kHidden, kCentred},
    {Column::BlockStart, kHidden, kRight},
    {Column::CarIndex, kHidden, kCentred},
    {Column::Junkman, kHidden, kCentred},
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
