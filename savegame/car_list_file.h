#pragma once

// The car list file `Cardata.bin` beside the program; car_list_parser.h reads its text.

#include <filesystem>
#include <optional>
#include <string_view>

#include "savegame/car_table.h"

namespace kolbenhub {

class MessageBoxes;

inline constexpr std::string_view kCarListFileName = "Cardata.bin";

std::filesystem::path CarListPath(const std::filesystem::path& programFolder);

// Reads the car list beside the program. Without it the player is told so and nothing is
// returned: the program then has to end.
std::optional<CarTable> LadeWagenliste(const std::filesystem::path& programFolder,
                                       MessageBoxes& messages);

}  // namespace kolbenhub
