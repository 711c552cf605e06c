#pragma once

// A file the player offers as a car list: read whole, and taken only when it is one.

#include <cstddef>
#include <filesystem>
#include <variant>

#include "format/car_table.h"
#include "format/file_problem.h"
#include "format/line_ends.h"
#include "format/whole_file.h"

namespace kolbenhub {

// A file that reads whole but lists no car a search can find.
struct NoFindableCar {
    bool operator==(const NoFindableCar&) const = default;
};

// Why an offered file is not taken: the system would not give its bytes, its lines do not end
// in CR LF but would list cars if they did, or it lists no car a search can find.
using CarListRefusal = std::variant<FileProblem, LineEnds, NoFindableCar>;

// An offered file that is a car list: its bytes, to be copied as they are, and its cars.
struct OfferedList {
    FileContent bytes;
    CarTable cars;
};

std::variant<OfferedList, CarListRefusal> ReadOfferedCarList(const std::filesystem::path& file);

// How many cars the offered file lists, or why it is not taken.
std::variant<std::size_t, CarListRefusal> CarListSize(const std::filesystem::path& file);

}  // namespace kolbenhub
