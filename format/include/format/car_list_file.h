#pragma once

// The car list file `Cardata.bin`: the player's own, adopted into the program's data folder,
// and the one beside the program; car_list_parser.h reads its text.

#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

#include "format/car_table.h"

namespace kolbenhub {

inline constexpr std::string_view kCarListFileName = "Cardata.bin";

// The car list in a folder.
std::filesystem::path CarListPath(const std::filesystem::path& folder);

enum class CarListFailure {
    Missing,     // no file of that name (a folder does not count)
    Unreadable,  // it could not be opened or read whole
};

// Reads one car list file.
std::variant<CarTable, CarListFailure> ReadCarListFile(const std::filesystem::path& file);

// Where the program looks for its car list, in this order.
struct CarListPlaces {
    // The player's own data folder; none where the system names none.
    std::optional<std::filesystem::path> ownFolder;
    std::filesystem::path programFolder;
};

// The player's own list where there is one, else the list beside the program. An own list that
// is there but cannot be read, or is a folder, is unreadable: a player who adopted a list must
// never work on the sample unknowingly.
std::variant<CarTable, CarListFailure> ReadCarList(const CarListPlaces& places);

}  // namespace kolbenhub
