/*
 * Chooses the folder to start in: the remembered one while it exists, else the game's save folder,
 * else the home folder. Without a documents folder, the save folder is looked for in a Wine prefix
 * and then in the Proton prefixes of each Steam library, and the first hit ends the search. The
 * VDF reader pairs quoted keys with quoted values to collect library paths.
 */
#include "format/save_folder.h"

#include <string>

#include "format/prefix_folders.h"

namespace kolbenhub {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> GameSaveFolderInPrefix(const fs::path& prefix) {
    std::vector<fs::path> folders = GameSaveFoldersInPrefix(prefix);
    return folders.empty() ? std::nullopt : std::optional(std::move(folders.front()));
}

std::optional<fs::path> GameSaveFolderInPrefixes(const fs::path& home,
                                                 const std::optional<fs::path>& winePrefix) {
    // A given prefix takes the place of ~/.wine: if it holds no save folder, the search goes on
    // with Steam, not with ~/.wine.
    if (auto folder = GameSaveFolderInPrefix(winePrefix.value_or(home / ".wine"))) {
        return folder;
    }
    for (const fs::path& library : SteamLibraries(home)) {
        for (const ProtonPrefix& game : ProtonPrefixes(library)) {
            if (auto folder = GameSaveFolderInPrefix(game.prefix)) {
                return folder;
            }
        }
    }
    return std::nullopt;
}

std::optional<fs::path> GameSaveFolder(const SaveFolderPlaces& places) {
    if (places.documents) {
        fs::path folder = *places.documents / Utf8Path(kGameSaveFolderName);
        // A documents folder settles the matter: without the game's folder in it, no prefix is
        // tried.
        return IsFolder(folder) ? std::optional(std::move(folder)) : std::nullopt;
    }
    return GameSaveFolderInPrefixes(places.home, places.winePrefix);
}

// The text of a quoted string whose opening quote lies just before `at`, and `at` behind its
// closing quote; nothing for a text cut off before that. Steam escapes backslashes and quotes
// with a backslash.
std::optional<std::string> QuotedText(std::string_view text, std::size_t& at) {
    std::string value;
    for (; at < text.size(); ++at) {
        if (text[at] == '"') {
            ++at;
            return value;
        }
        const bool escaped = text[at] == '\\' && at + 1 < text.size() &&
                             (text[at + 1] == '\\' || text[at + 1] == '"');
        // Steps onto the escaped character, which is then added as it is: D:\\Games becomes
        // D:\Games. Any other backslash is kept.
        at += escaped ? 1 : 0;
        value += text[at];
    }
    return std::nullopt;
}

}  // namespace

std::vector<fs::path> SteamLibraryPaths(std::string_view vdf) {
    // Quoted keys, each followed by a quoted value or by a block in braces.
    std::vector<fs::path> paths;
    std::optional<std::string> key;
    for (std::size_t at = 0; at < vdf.size();) {
        const char c = vdf[at++];
        if (c == '{' || c == '}') {
            // The key before a block has no quoted value; forgetting it lets the first text inside
            // the block count as a key.
            key.reset();
        } else if (c == '"') {
            std::optional<std::string> text = QuotedText(vdf, at);
            if (!text) {
                // The paths read before the cut are still returned.
                break;
            }
            if (!key) {
                key = std::move(text);
                continue;
            }
            if (*key == "path") {
                paths.push_back(Utf8Path(*text));
            }
            key.reset();
        }
    }
    return paths;
}

fs::path StartFolder(const SaveFolderPlaces& places) {
    if (places.remembered && IsFolder(*places.remembered)) {
        return *places.remembered;
    }
    return GameSaveFolder(places).value_or(places.home);
}

}  // namespace kolbenhub
