#pragma once

// The folder of the save game opened last, kept in the player's own settings between runs,
// and the folder the open-file dialog starts in.

#include <QString>
#include <filesystem>
#include <optional>

namespace kolbenhub {

void RememberSaveGameFolder(const std::filesystem::path& saveGame);
// The folder remembered last; none before the first save game was opened.
std::optional<std::filesystem::path> RememberedSaveGameFolder();

// The remembered folder, else the game's save folder, else the home folder.
QString DialogStartFolder();

}  // namespace kolbenhub
