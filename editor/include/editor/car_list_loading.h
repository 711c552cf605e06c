#pragma once

#include <filesystem>
#include <optional>

#include "format/car_table.h"

namespace kolbenhub {

class EditorView;

// Reads the car list beside the program. Without it the player is told so and nothing is
// returned: the program then has to end.
std::optional<CarTable> LoadCarList(const std::filesystem::path& programFolder, EditorView& view);

}  // namespace kolbenhub
