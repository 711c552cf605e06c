#include "format/prefix_folders.h"

#include <algorithm>
#include <array>
#include <string>
#include <variant>

#include "format/save_folder.h"
#include "format/whole_file.h"

namespace kolbenhub {

namespace fs = std::filesystem;

namespace {

// Where Steam lives on Linux: its own installation and the link older set-ups use.
constexpr std::array<std::string_view, 2> kSteamRoots = {".local/share/Steam", ".steam/steam"};
// Windows names the Documents folder "My Documents" in older versions, and Wine after them.
constexpr std::array<std::string_view, 2> kDocumentsNames = {"Documents", "My Documents"};
constexpr std::string_view kPrefixUsers = "drive_c/users";

// Where the game's folder lies in a user's folder of a prefix. Made once: a prefix look-up
// runs for hundreds of prefixes, and joining paths is what it spends most of its own time on.
const std::array<fs::path, 2>& GameFolderBelowUser() {
    static const std::array<fs::path, 2> below = {
        Utf8Path(kDocumentsNames[0]) / Utf8Path(kGameSaveFolderName),
        Utf8Path(kDocumentsNames[1]) / Utf8Path(kGameSaveFolderName)};
    return below;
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

}  // namespace

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

fs::path Utf8Path(std::string_view utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8Text(const fs::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

std::vector<fs::directory_entry> FolderEntries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        entries.push_back(*entry);
    }
    // As text: comparing paths splits them into their parts again and again.
    std::ranges::sort(
        entries, {},
        [](const fs::directory_entry& entry) -> const auto& { return entry.path().native(); });
    return entries;
}

std::vector<fs::path> GameSaveFoldersInPrefix(const fs::path& prefix) {
    std::vector<fs::path> folders;
    for (const fs::directory_entry& user : FolderEntries(prefix / Utf8Path(kPrefixUsers))) {
        for (const fs::path& below : GameFolderBelowUser()) {
            fs::path folder = user.path() / below;
            if (IsFolder(folder)) {
                folders.push_back(std::move(folder));
            }
        }
    }
    return folders;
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

std::vector<ProtonPrefix> ProtonPrefixes(const fs::path& library) {
    std::vector<ProtonPrefix> prefixes;
    for (const fs::directory_entry& game : FolderEntries(library / "steamapps/compatdata")) {
        prefixes.push_back({game.path() / "pfx", game.path().filename()});
    }
    return prefixes;
}

}  // namespace kolbenhub
