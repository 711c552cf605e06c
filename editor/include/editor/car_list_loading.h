#pragma once

#include <filesystem>
#include <variant>

#include "editor/texts.h"
#include "format/car_table.h"

namespace kolbenhub {

// Reads the car list beside the program. Without it the player must be told the message
// returned instead: the program then has to end.
std::variant<CarTable, Message> LoadCarList(const std::filesystem::path& programFolder);

}  // namespace kolbenhub
