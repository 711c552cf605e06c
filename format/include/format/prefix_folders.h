#pragma once

// The folders both look-ups of the game's save folder read: the dialog's start folder and the
// list of save games. Each lists a folder one level deep at most; a folder that cannot be read
// lists nothing.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kolbenhub {

bool IsFolder(const std::filesystem::path& path);

std::filesystem::path Utf8Path(std::string_view utf8);
std::string Utf8Text(const std::filesystem::path& path);

// The entries of a folder, in the order of their names so that the same one wins every time;
// none when the folder cannot be listed.
std::vector<std::filesystem::directory_entry> FolderEntries(const std::filesystem::path& folder);

// The game's save folders inside a Wine prefix (the folder holding drive_c): one for each user
// of the prefix who has it, in the order of the users' names.
std::vector<std::filesystem::path> GameSaveFoldersInPrefix(const std::filesystem::path& prefix);

// Every Steam library of the player, each once however it is reached: Steam's own folders and
// the libraries their libraryfolders.vdf lists.
std::vector<std::filesystem::path> SteamLibraries(const std::filesystem::path& home);

// The Proton prefixes of a Steam library: the folder "pfx" of each game in its compatdata,
// with the game's app id, in the order of the ids.
struct ProtonPrefix {
    std::filesystem::path prefix;
    std::filesystem::path appId;
};
std::vector<ProtonPrefix> ProtonPrefixes(const std::filesystem::path& library);

}  // namespace kolbenhub
