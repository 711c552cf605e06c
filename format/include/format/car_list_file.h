#pragma once

// The car list file `Cardata.bin`: the player's own, adopted into the program's data folder,
// and the one beside the program; car_list_parser.h reads its text.

#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

#include "format/car_table.h"
#include "format/file_problem.h"

namespace kolbenhub {

inline constexpr std::string_view kCarListFileName = "Cardata.bin";

// The car list in a folder.
std::filesystem::path CarListPath(const std::filesystem::path& folder);

// Reads one car list file; or why the system would not give its bytes.
std::variant<CarTable, FileProblem> ReadCarListFile(const std::filesystem::path& file);

// The car list that could not be read, and why.
struct CarListFailure {
    std::filesystem::path file;
    FileProblem problem;

    bool operator==(const CarListFailure&) const = default;
};

// Where the program looks for its car list, in this order.
struct CarListPlaces {
    // The player's own data folder; none where the system names none.
    std::optional<std::filesystem::path> ownFolder;
    std::filesystem::path programFolder;
};

// The player's own list where there is one, else the list beside the program. An own list that
// is there but cannot be read, or is a folder, is a failure too: a player who adopted a list
// must never work on the shipped list unknowingly.
std::variant<CarTable, CarListFailure> ReadCarList(const CarListPlaces& places);

}  // namespace kolbenhub
