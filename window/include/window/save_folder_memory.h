#pragma once

// The folder of the save game opened last, kept in the player's own settings between runs,
// and the folder the open-file dialog starts in; the save games opened last, and the places
// the list of the player's save games looks in. Qt Core only: the command line's --list-saves
// reads them too.

#include <QString>
#include <filesystem>
#include <optional>

#include "format/save_game_list.h"

namespace kolbenhub {

void RememberSaveGameFolder(const std::filesystem::path& saveGame);
// The folder remembered last; none before the first save game was opened.
std::optional<std::filesystem::path> RememberedSaveGameFolder();

// The remembered folder, else the game's save folder, else the home folder.
QString DialogStartFolder();

// Puts the save game first in the list of those opened last (remembered_save_games.h). Beside
// RememberSaveGameFolder, which the open-file dialog's start keeps using.
void RememberOpenedSaveGame(const std::filesystem::path& saveGame);
// Where this player's save games are looked for: the home folder, the Documents folder on
// Windows, WINEPREFIX, and the save games opened last that are still there.
SaveGamePlaces SaveGamePlacesOfThisPlayer();

}  // namespace kolbenhub
