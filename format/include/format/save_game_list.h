#pragma once

// Every save game of the player, in every place the game keeps them: the Documents folder on
// Windows; on Linux the Wine prefix WINEPREFIX names, ~/.wine, every Proton prefix of every
// Steam library, and the prefixes the common launchers keep (Lutris, Bottles, Heroic); and the
// folders of the save games the player opened last. Each folder is listed one level deep at
// most, never searched; what cannot be read is passed over.

#include <filesystem>
#include <string>
#include <vector>

#include "format/save_folder.h"

namespace kolbenhub {

enum class SavePlaceKind {
    Documents,   // the Documents folder the game uses on Windows
    Wine,        // the prefix WINEPREFIX names, or ~/.wine
    Proton,      // a Steam Proton prefix; `name` is its app id
    Lutris,      // a prefix below ~/Games; `name` is its folder's name
    Bottles,     // a bottle of Bottles, native or Flatpak; `name` is the bottle's
    Heroic,      // a prefix of Heroic; `name` is its folder's name
    Remembered,  // the folder of a save game the player opened
};

struct SavePlace {
    SavePlaceKind kind;
    std::string name;  // UTF-8; for Wine the prefix as the player writes it ("~/.wine")
};

struct ListedBackup {
    std::filesystem::path file;  // the save game's name, ".~" and its number
    std::filesystem::file_time_type written;
};

struct ListedSaveGame {
    std::filesystem::path file;  // the profile's folder, then the file of the profile's name
    std::string profile;         // UTF-8
    SavePlace place;
    std::filesystem::file_time_type written;
    std::vector<ListedBackup> backups;  // newest first
};

struct SaveGamePlaces {
    SaveFolderPlaces folders;  // home, Documents, WINEPREFIX; its `remembered` is not used
    // The folders of the last save games opened, newest first.
    std::vector<std::filesystem::path> remembered;
};

// Every save game once, however it was reached, newest first by the time it was written.
std::vector<ListedSaveGame> FindSaveGames(const SaveGamePlaces& places);

}  // namespace kolbenhub
