#include "format/save_game_list.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "format/backup.h"
#include "format/file_facts.h"
#include "format/prefix_folders.h"
#include "format/save_layout.h"

namespace kolbenhub {

namespace fs = std::filesystem;

namespace {

// Where the common launchers keep their prefixes below the home folder: each folder directly
// below one of these that holds drive_c, or pfx/drive_c, is a prefix.
struct LauncherFolder {
    std::string_view below;
    SavePlaceKind kind;
};
constexpr std::array<LauncherFolder, 5> kLauncherFolders = {{
    {"Games", SavePlaceKind::Lutris},
    {".local/share/bottles/bottles", SavePlaceKind::Bottles},
    {".var/app/com.usebottles.bottles/data/bottles/bottles", SavePlaceKind::Bottles},
    {"Games/Heroic/Prefixes", SavePlaceKind::Heroic},
    {"Games/Heroic/Prefixes/default", SavePlaceKind::Heroic},
}};

// The save games found so far, and the resolved paths of each, which name a file however it
// was reached.
struct Found {
    std::vector<ListedSaveGame> saveGames;
    std::unordered_set<fs::path::string_type> resolved;
};

// The facts of a file of a save game's size; nothing for anything else.
std::optional<FileFacts> SaveGameFacts(std::optional<FileFacts> facts) {
    return facts && facts->regular && facts->size == layout::kSaveSize ? facts : std::nullopt;
}

struct NumberedBackup {
    ListedBackup backup;
    fs::path::string_type number;
};

bool NewerBackup(const NumberedBackup& a, const NumberedBackup& b) {
    if (a.backup.written != b.backup.written) {
        return a.backup.written > b.backup.written;
    }
    return std::pair(a.number.size(), a.number) > std::pair(b.number.size(), b.number);
}

// Adds the save game `file`, whose links resolve to `resolved`, unless it was found before.
void Add(Found& found, fs::path file, const FileFacts& facts, fs::path::string_type resolved,
         const SavePlace& place) {
    if (found.resolved.insert(std::move(resolved)).second) {
        std::string profile = Utf8Text(file.filename());
        found.saveGames.push_back({std::move(file), std::move(profile), place, facts.written});
    }
}

// The profile folder's name and that name twice, the save game's place in the save folder.
struct ProfileNames {
    fs::path::string_type name;
    fs::path::string_type file;
};

ProfileNames NamesOf(const fs::directory_entry& profile) {
    fs::path::string_type name = profile.path().filename().native();
    fs::path::string_type file = name + fs::path::preferred_separator + name;
    return {std::move(name), std::move(file)};
}

fs::path::string_type Resolved(const fs::path& path) {
    std::error_code error;
    const fs::path resolved = fs::canonical(path, error);
    return error ? path.native() : resolved.native();
}

// The save game of a profile folder in the game's save folder, which resolves to
// `resolvedFolder`. A path is resolved only where it goes through a link: with thousands of
// profiles, resolving each path costs more than the rest of the look-up.
void AddProfile(Found& found, const fs::directory_entry& profile, const FolderFacts& saveFolder,
                const fs::path& resolvedFolder, const SavePlace& place) {
    const ProfileNames names = NamesOf(profile);
    const std::optional<FileFacts> facts = SaveGameFacts(saveFolder.Of(names.file));
    if (!facts) {
        return;
    }
    fs::path file = profile.path() / names.name;
    std::error_code error;
    const bool linked = facts->link || profile.is_symlink(error) || error;
    // Joined as text: a path splits itself into its parts each time it is made.
    fs::path::string_type resolved =
        linked ? Resolved(file)
               : resolvedFolder.native() + fs::path::preferred_separator + names.file;
    Add(found, std::move(file), *facts, std::move(resolved), place);
}

void AddSaveFolder(Found& found, const fs::path& folder, const SavePlace& place) {
    std::error_code error;
    const fs::path resolved = fs::canonical(folder, error);
    if (error) {
        return;
    }
    const FolderFacts saveFolder(folder);
    for (const fs::directory_entry& profile : FolderEntries(folder)) {
        if (profile.is_directory(error)) {
            AddProfile(found, profile, saveFolder, resolved, place);
        }
    }
}

void AddPrefix(Found& found, const fs::path& prefix, const SavePlace& place) {
    for (const fs::path& folder : GameSaveFoldersInPrefix(prefix)) {
        AddSaveFolder(found, folder, place);
    }
}

// The prefix a launcher keeps in `folder`: the folder itself, or its "pfx" as Proton's.
std::optional<fs::path> LauncherPrefix(const fs::path& folder) {
    if (IsFolder(folder / "drive_c")) {
        return folder;
    }
    if (IsFolder(folder / "pfx/drive_c")) {
        return folder / "pfx";
    }
    return std::nullopt;
}

void AddLauncherPrefixes(Found& found, const fs::path& home, const LauncherFolder& launcher) {
    for (const fs::directory_entry& folder : FolderEntries(home / Utf8Path(launcher.below))) {
        if (const std::optional<fs::path> prefix = LauncherPrefix(folder.path())) {
            AddPrefix(found, *prefix, {launcher.kind, Utf8Text(folder.path().filename())});
        }
    }
}

void AddWinePrefixes(Found& found, const SaveFolderPlaces& folders) {
    if (folders.winePrefix) {
        AddPrefix(found, *folders.winePrefix, {SavePlaceKind::Wine, Utf8Text(*folders.winePrefix)});
    }
    AddPrefix(found, folders.home / ".wine", {SavePlaceKind::Wine, "~/.wine"});
}

void AddProtonPrefixes(Found& found, const fs::path& home) {
    for (const fs::path& library : SteamLibraries(home)) {
        for (const ProtonPrefix& game : ProtonPrefixes(library)) {
            AddPrefix(found, game.prefix, {SavePlaceKind::Proton, Utf8Text(game.appId)});
        }
    }
}

// A save game the player opened: the file itself, or the save game of a profile folder.
void AddRemembered(Found& found, const fs::path& remembered) {
    const fs::path file = IsFolder(remembered) ? remembered / remembered.filename() : remembered;
    if (const std::optional<FileFacts> facts = SaveGameFacts(FactsOf(file))) {
        Add(found, file, *facts, Resolved(file), {SavePlaceKind::Remembered, {}});
    }
}

}  // namespace

std::vector<ListedSaveGame> FindSaveGames(const SaveGamePlaces& places) {
    Found found;
    const SaveFolderPlaces& folders = places.folders;
    if (folders.documents) {
        AddSaveFolder(found, *folders.documents / Utf8Path(kGameSaveFolderName),
                      {SavePlaceKind::Documents, {}});
    }
    AddWinePrefixes(found, folders);
    AddProtonPrefixes(found, folders.home);
    for (const LauncherFolder& launcher : kLauncherFolders) {
        AddLauncherPrefixes(found, folders.home, launcher);
    }
    for (const fs::path& remembered : places.remembered) {
        AddRemembered(found, remembered);
    }
    // Each path as the system writes it, whichever way it was put together.
    for (ListedSaveGame& saveGame : found.saveGames) {
        saveGame.file.make_preferred();
    }
    std::ranges::sort(found.saveGames, [](const ListedSaveGame& a, const ListedSaveGame& b) {
        return a.written != b.written ? a.written > b.written : a.file.native() < b.file.native();
    });
    return found.saveGames;
}

std::vector<ListedBackup> FindBackups(const fs::path& saveGame) {
    std::vector<NumberedBackup> numbered;
    for (const fs::directory_entry& entry : FolderEntries(saveGame.parent_path())) {
        std::optional<BackupNameParts> parts = SplitBackupName(entry.path());
        if (!parts || parts->of.filename() != saveGame.filename()) {
            continue;
        }
        const std::optional<FileFacts> facts = FactsOf(entry.path());
        if (facts && facts->regular) {
            numbered.push_back({{entry.path(), facts->written}, std::move(parts->number)});
        }
    }
    std::ranges::sort(numbered, NewerBackup);
    std::vector<ListedBackup> backups;
    for (NumberedBackup& backup : numbered) {
        backups.push_back(std::move(backup.backup));
    }
    return backups;
}

}  // namespace kolbenhub
