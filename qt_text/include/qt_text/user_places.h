#pragma once

// Where the player's own things live: the settings and the data folder the system keeps for
// this program, never the program's own folder, which an update replaces.

#include <filesystem>
#include <optional>

namespace kolbenhub {

// The names the per-user settings and data are kept under; set once at start-up, before either
// is used.
void NameProgramForSettings();

// The program's data folder for this player: `~/.local/share/Kolbenhub/Kolbenhub` on Linux
// (following XDG_DATA_HOME), `%APPDATA%\Kolbenhub\Kolbenhub` on Windows. Nothing where the
// system names none.
std::optional<std::filesystem::path> OwnDataFolder();

}  // namespace kolbenhub
