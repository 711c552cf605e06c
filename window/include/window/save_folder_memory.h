#pragma once

// The folder of the save game opened last, kept in the player's own settings between runs,
// and the folder the open-file dialog starts in.

#include <QString>
#include <filesystem>

namespace kolbenhub {

void RememberSaveGameFolder(const std::filesystem::path& saveGame);

// The remembered folder, else the game's save folder, else the home folder.
QString DialogStartFolder();

}  // namespace kolbenhub
