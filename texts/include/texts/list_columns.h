#pragma once

// The car list's columns. The list shows fourteen text columns of each row; only the name is
// visible, the others carry the record's numbers for whoever reads the list, under the headers
// a screen reader reads.

#include <cstddef>
#include <string_view>

#include "format/categories.h"

namespace kolbenhub {

enum class Column : int {
    Name,
    Slot,
    Position,
    DataSet,
    FirstLevel,  // the seven level columns, category 0 first
    BlockStart = FirstLevel + kCategoryCount,
    CarIndex,
    Junkman,
};

inline constexpr std::size_t kColumnCount = static_cast<std::size_t>(Column::Junkman) + 1;

// The level column of a tuning category.
constexpr Column LevelColumn(int category) {
    return static_cast<Column>(static_cast<int>(Column::FirstLevel) + category);
}

namespace captions {

// A column's header; the list hides them.
std::string_view ColumnHeader(Column column);

}  // namespace captions

}  // namespace kolbenhub
