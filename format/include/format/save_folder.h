#pragma once

// Where the open-file dialog starts: where the player's save games are. The game keeps them in
// the player's Documents folder under "NFS Most Wanted", one folder per profile; on Linux that
// folder lies inside a Wine or Steam Proton prefix.
//
// Only the known places are read, each folder listed one level deep at most, so that the look-up
// stays quick with hundreds of Proton prefixes and never wanders through the player's disk.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace kolbenhub {

inline constexpr std::string_view kGameSaveFolderName = "NFS Most Wanted";

struct SaveFolderPlaces {
    std::optional<std::filesystem::path> remembered;  // the folder of the save game opened last
    std::filesystem::path home;
    // The Documents folder where the game runs natively (Windows). Without it the game is
    // looked for inside the Wine and Proton prefixes under `home`.
    std::optional<std::filesystem::path> documents;
    std::optional<std::filesystem::path> winePrefix;  // WINEPREFIX, when set
};

// The first of: the remembered folder, the game's save folder, the home folder. A folder that
// does not exist (any more) is passed over. Without `documents`, the game's save folder is the
// one in the first prefix that has it: the Wine prefix (`winePrefix`, else `home`/.wine), then
// the Proton prefixes of the Steam libraries, in the order of their names.
std::filesystem::path StartFolder(const SaveFolderPlaces& places);

// The library folders a Steam libraryfolders.vdf lists: the value of every "path" key.
std::vector<std::filesystem::path> SteamLibraryPaths(std::string_view vdf);

}  // namespace kolbenhub
