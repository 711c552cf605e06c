#pragma once

// The car list file `Cardata.bin` beside the program; car_list_parser.h reads its text.

#include <filesystem>
#include <string_view>
#include <variant>

#include "format/car_table.h"

namespace kolbenhub {

inline constexpr std::string_view kCarListFileName = "Cardata.bin";

std::filesystem::path CarListPath(const std::filesystem::path& programFolder);

enum class CarListFailure {
    Missing,     // no file of that name (a folder does not count)
    Unreadable,  // it could not be opened or read whole
};

// Reads the car list beside the program.
std::variant<CarTable, CarListFailure> ReadCarList(const std::filesystem::path& programFolder);

}  // namespace kolbenhub
