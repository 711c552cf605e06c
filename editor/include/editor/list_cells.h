#pragma once

#include <cstddef>
#include <string>

#include "editor/car_row.h"
#include "editor/session.h"

namespace kolbenhub {

// The text of a cell of the car list as the session has it, a row counted from 0: the found
// cars, or the one row that says that no save game is loaded.
std::string ListedCellText(const EditingSession& session, std::size_t row, Column column);

}  // namespace kolbenhub
