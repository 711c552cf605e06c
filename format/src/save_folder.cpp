#include "format/save_folder.h"

#include <algorithm>
#include <array>
#include <string>
#include <variant>

#include "format/whole_file.h"

namespace kolbenhub {

namespace fs = std::filesystem;

namespace {

// Where Steam lives on Linux: its own installation and the link older set-ups use.
constexpr std::array<std::string_view, 2> kSteamRoots = {".local/share/Steam", ".steam/steam"};
// Windows names the Documents folder "My Documents" in older versions, and Wine after them.
constexpr std::array<std::string_view, 2> kDocumentsNames = {"Documents", "My Documents"};
constexpr std::string_view kPrefixUsers = "drive_c/users";

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

fs::path Utf8Path(std::string_view utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// The entries of a folder, in the order of their names so that the same one wins every time;
// none when the folder cannot be listed.
std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        entries.push_back(entry->path());
    }
    // As text: comparing paths splits them into their parts again and again.
    std::ranges::sort(
        entries, {}, [](const fs::path& entry) -> const auto& { return entry.native(); });
    return entries;
}

// Where the game's folder lies in a user's folder of a prefix. Made once: a prefix look-up
// runs for hundreds of prefixes, and joining paths is what it spends most of its own time on.
const std::array<fs::path, 2>& GameFolderBelowUser() {
    static const std::array<fs::path, 2> below = {
        Utf8Path(kDocumentsNames[0]) / Utf8Path(kGameSaveFolderName),
        Utf8Path(kDocumentsNames[1]) / Utf8Path(kGameSaveFolderName)};
    return below;
}

std::optional<fs::path> GameSaveFolderInPrefix(const fs::path& prefix) {
    for (const fs::path& user : Entries(prefix / Utf8Path(kPrefixUsers))) {
        for (const fs::path& below : GameFolderBelowUser()) {
            fs::path folder = user / below;
            if (IsFolder(folder)) {
                return folder;
            }
        }
    }
    return std::nullopt;
}

// The file's text; none where it cannot be read, which lists no library.
std::string ReadText(const fs::path& path) {
    const std::variant<FileContent, FileProblem> read = ReadWholeFile(path);
    const auto* bytes = std::get_if<FileContent>(&read);
    return bytes == nullptr ? std::string() : std::string(bytes->begin(), bytes->end());
}

// A library is reached under several names (~/.steam/steam usually links to the other root,
// and each root lists itself), but is searched once.
void AddLibrary(const fs::path& library, std::vector<fs::path>& libraries) {
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(library, error);
    if (error) {
        resolved = library.lexically_normal();
    }
    if (std::find(libraries.begin(), libraries.end(), resolved) == libraries.end()) {
        libraries.push_back(std::move(resolved));
    }
}

std::vector<fs::path> SteamLibraries(const fs::path& home) {
    std::vector<fs::path> libraries;
    for (const std::string_view root : kSteamRoots) {
        const fs::path steam = home / Utf8Path(root);
        if (!IsFolder(steam)) {
            continue;
        }
        AddLibrary(steam, libraries);
        for (const fs::path& listed :
             SteamLibraryPaths(ReadText(steam / "steamapps" / "libraryfolders.vdf"))) {
            // A relative path would be looked up in whatever folder the program runs in.
            if (listed.is_absolute()) {
                AddLibrary(listed, libraries);
            }
        }
    }
    return libraries;
}

std::optional<fs::path> GameSaveFolderInPrefixes(const fs::path& home,
                                                 const std::optional<fs::path>& winePrefix) {
    if (auto folder = GameSaveFolderInPrefix(winePrefix.value_or(home / ".wine"))) {
        return folder;
    }
    for (const fs::path& library : SteamLibraries(home)) {
        for (const fs::path& game : Entries(library / "steamapps/compatdata")) {
            if (auto folder = GameSaveFolderInPrefix(game / "pfx")) {
                return folder;
            }
        }
    }
    return std::nullopt;
}

std::optional<fs::path> GameSaveFolder(const SaveFolderPlaces& places) {
    if (places.documents) {
        fs::path folder = *places.documents / Utf8Path(kGameSaveFolderName);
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
            key.reset();
        } else if (c == '"') {
            std::optional<std::string> text = QuotedText(vdf, at);
            if (!text) {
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
