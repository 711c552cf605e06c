#pragma once

// The command line's --list-saves: a line for each save game found, for the player who asks
// where the game keeps theirs.

#include "app/checksum_command.h"
#include "format/car_table.h"
#include "format/save_game_list.h"

namespace kolbenhub {

// A line for each save game found, newest first, and kExitFine; none found, a line on the
// error output saying where it looked, and kExitNoSaveGames.
CommandReport ListSaveGames(const SaveGamePlaces& places, const CarTable& cars);

}  // namespace kolbenhub
