#pragma once

#include <cstddef>
#include <filesystem>
#include <variant>

#include "format/car_list_file.h"
#include "format/car_table.h"
#include "texts/texts.h"

namespace kolbenhub {

// Reads the player's own car list, else the one beside the program. Without either the player
// must be told the message returned instead: the program then has to end.
std::variant<CarTable, Message> LoadCarList(const CarListPlaces& places);

// A file dropped onto the window is opened as a save game, unless it has not a save game's
// size and reads as a car list: then it is offered as the player's own car list, with the
// number of cars it lists. A list that would read as one if its lines ended in CR LF is refused
// with the message that says so.
struct OpenAsSaveGame {};
using DroppedFile = std::variant<OpenAsSaveGame, std::size_t, Message>;
DroppedFile OfferedCarList(const std::filesystem::path& file);

}  // namespace kolbenhub
