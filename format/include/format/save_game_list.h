#pragma once

// Every save game of the player, in every place the game keeps them: the Documents folder on
// Windows; on Linux the Wine prefix WINEPREFIX names, ~/.wine, every Proton prefix of every
// Steam library, and the prefixes the common launchers keep (Lutris, Bottles, Heroic); and the
// save games the player opened last. Each folder is listed one level deep at most, never
// searched; what cannot be read is passed over.
//
// In the game's save folder each profile has a folder of its own, and the save game is the file
// of the profile's name in it, of exactly a save game's size. Files beside it named like it with
// ".~" and a number are its backups.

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
    Remembered,  // a save game the player opened, found in none of the places above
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
    std::string profile;         // UTF-8; the file's name, which is the profile's
    SavePlace place;
    std::filesystem::file_time_type written;
};

struct SaveGamePlaces {
    SaveFolderPlaces folders;  // home, Documents, WINEPREFIX; its `remembered` is not used
    // The save games opened last, newest first (RememberedSaveGames keeps the list). Each is
    // the file the player opened, whatever its name; a folder stands for the save game of a
    // profile folder, the file named like the folder.
    std::vector<std::filesystem::path> remembered;
};

// Every save game once, however it was reached (through a link, or remembered as well as found
// in a prefix: the first place reached names it), newest first by the time it was written.
// Their backups are not looked for: listing every profile's folder would cost more than the
// rest of the look-up, and only the save game the player chooses shows its backups.
std::vector<ListedSaveGame> FindSaveGames(const SaveGamePlaces& places);

// The backups beside a save game, newest first; the higher number first between two written
// at the same time.
std::vector<ListedBackup> FindBackups(const std::filesystem::path& saveGame);

}  // namespace kolbenhub
