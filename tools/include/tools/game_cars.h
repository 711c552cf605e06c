#pragma once

// The game's own cars as data/game_cars.tsv records them: the facts the shipped car list is
// made from.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/car_table.h"
#include "format/categories.h"

namespace kolbenhub::tools {

// Upgrade packages the game offers in each category, stock not counted, category 0 first.
// The game fills them from the top: three packages are Pro, Super Pro and Ultimate.
using Packages = std::array<int, kCategoryCount>;

struct GameCar {
    std::string vehicle;  // the names of the car's two records in the game's database
    std::string frontend;
    std::string name;                  // as the car list shows it, UTF-8
    Bytes key;                         // as a real save game holds it
    std::optional<Packages> packages;  // nothing where no public source gives them
};

// The cars of the facts file, in its order. Lines starting with "#" are comments; the source
// lines come next, then the line that names the columns. Throws std::runtime_error naming the
// line that is not a car, or names a source no source line gives.
std::vector<GameCar> ReadGameCars(std::string_view facts);

}  // namespace kolbenhub::tools
