#pragma once

// The folder of the save game opened last, kept in the player's own settings between runs,
// and the folder the open-file dialog starts in; the save games opened last, and the places
// the list of the player's save games looks in.

#include <QString>
#include <filesystem>
#include <optional>

#include "format/save_game_list.h"

namespace kolbenhub {

void RememberSaveGameFolder(const std::filesystem::path& saveGame);
// The folder remembered last; none before the first save game was opened.
std::optional<std::filesystem::path> RememberedSaveGameFolder();

// Adds the save game to those opened last, kept in the player's own settings between runs.
void RememberOpenedSaveGame(const std::filesystem::path& saveGame);
// Where this player's save games are looked for, the folders of those opened last among them.
SaveGamePlaces SaveGamePlacesOfThisPlayer();

// The remembered folder, else the game's save folder, else the home folder.
QString DialogStartFolder();

}  // namespace kolbenhub
