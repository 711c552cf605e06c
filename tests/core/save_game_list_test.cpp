// The player's save games, found on fake home folders: each kind of place, what counts as a
// save game and its backups, and what the look-up passes over.

#include "format/save_game_list.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "format/save_layout.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "testkit/temp_folder.h"

namespace kolbenhub {
namespace {

namespace fs = std::filesystem;

// Lays out files below a temporary root the way the game, Wine and the launchers do, then compares
// what the look-up returns. The fixture's helpers create files with a given size and age, and the
// places it hands to the look-up say where home, Documents, a Wine prefix and remembered files
// lie. One parameterized test goes through the kinds of place; the others cover size and name,
// order, backups, links and unreadable folders. Files and places have to be set up before the
// look-up runs, as it reads the disk when called.
constexpr const char* kWineSaves = "home/.wine/drive_c/users/kh/Documents/NFS Most Wanted";

class SaveGameListTest : public ::testing::Test {
protected:
    // Set here for the whole fixture, though the folder itself is not created: a test gets it by
    // writing a file below it or by creating it explicitly.
    SaveGameListTest() { places.folders.home = root / "home"; }

    // A file of `size` bytes at `path` below the root, written `age` minutes ago.
    fs::path File(const std::string& path, int age = 0, std::size_t size = layout::kSaveSize) {
        const fs::path file = root / fs::path(path);
        // The parents come first, since writing a file does not create its folders. Folders that
        // exist already are no error, so several files may share one.
        fs::create_directories(file.parent_path());
        test::WriteFile(file, std::string(size, '\0'));
        fs::last_write_time(file, kNow - std::chrono::minutes(age));
        return file;
    }

    // The save game of profile `profile` in the game's save folder `saves`.
    fs::path Profile(const std::string& saves, const std::string& profile, int age = 0) {
        // The game keeps a profile in a folder of the same name, so the name appears twice:
        // profile Gut becomes Gut/Gut below the save folder.
        return File(saves + "/" + profile + "/" + profile, age);
    }

    std::vector<ListedSaveGame> Found() const { return FindSaveGames(places); }

    // Reduces the result to its paths in the order found, for tests that check which files come
    // out and how they are sorted. A new look-up runs with each call.
    std::vector<fs::path> FoundFiles() const {
        std::vector<fs::path> files;
        for (const ListedSaveGame& saveGame : Found()) {
            files.push_back(saveGame.file);
        }
        return files;
    }

    // One instant shared by the tests of this class, so that two files of the same age get exactly
    // the same time. The order of backups with equal times is tested on that.
    static inline const fs::file_time_type kNow = fs::file_time_type::clock::now();
    test::TempFolder root;
    SaveGamePlaces places;
};

struct PlaceCase {
    std::string name;
    std::string saves;  // the game's save folder, below the root
    SavePlace place;
};

// Takes the parameter through WithParamInterface, because TestWithParam would bring in a second
// ::testing::Test base beside the one SaveGameListTest has.
class EachPlace : public SaveGameListTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(EachPlace, FindsTheProfileAndNamesThePlace) {
    const PlaceCase& c = GetParam();
    // Documents, a Wine prefix and a second Steam library are configured for each case, whichever
    // place the case is about. The single match expected below thus also shows that the places
    // without the game add nothing.
    places.folders.documents = root / "Dokumente";
    places.folders.winePrefix = root / "spiele/nfs";
    const fs::path second = root / "Bibliothek";
    fs::create_directories(root / "home/.local/share/Steam/steamapps");
    // The second library is known to the look-up through this list alone. generic_string writes
    // forward slashes, so the quoted path holds no backslash that would need escaping.
    test::WriteFile(
        root / "home/.local/share/Steam/steamapps/libraryfolders.vdf",
        "\"libraryfolders\" { \"1\" { \"path\" \"" + second.generic_string() + "\" } }");
    const fs::path file = Profile(c.saves, "Kolben");
    const std::vector<ListedSaveGame> found = Found();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].file, file);
    EXPECT_EQ(found[0].profile, "Kolben");
    EXPECT_EQ(found[0].place.kind, c.place.kind);
    // WINEPREFIX is named as the environment gives it.
    const std::u8string prefix = places.folders.winePrefix->u8string();
    // The root folder is made at run time, so a case cannot hold the prefix's full path. An empty
    // name with the kind Wine therefore stands for it; an empty name with the kind Documents
    // really means an empty name.
    EXPECT_EQ(found[0].place.name, c.place.kind == SavePlaceKind::Wine && c.place.name.empty()
                                       ? std::string(prefix.begin(), prefix.end())
                                       : c.place.name);
}

// The part below a prefix that the launchers' cases share. A case joins it to a std::string,
// because two C strings cannot be added.
constexpr const char* kBelowUser = "drive_c/users/steamuser/Documents/NFS Most Wanted";

// The name of a place comes from the folder that identifies the prefix, not from the last one
// before drive_c: home/Games/nfsmw/pfx gives nfsmw, and compatdata/17/pfx gives 17. Heroic's
// prefix below default is named Most Wanted, not default. The lambda uses the case's name as the
// test's suffix, so names have to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Places, EachPlace,
    ::testing::Values(
        PlaceCase{"Documents", "Dokumente/NFS Most Wanted", {SavePlaceKind::Documents, ""}},
        PlaceCase{"HomeWine", kWineSaves, {SavePlaceKind::Wine, "~/.wine"}},
        PlaceCase{"WineMyDocuments",
                  "home/.wine/drive_c/users/kh/My Documents/NFS Most Wanted",
                  {SavePlaceKind::Wine, "~/.wine"}},
        PlaceCase{"WinePrefix",
                  "spiele/nfs/drive_c/users/kh/Documents/NFS Most Wanted",
                  {SavePlaceKind::Wine, ""}},
        PlaceCase{
            "SteamOwnLibrary",
            std::string("home/.local/share/Steam/steamapps/compatdata/2345678/pfx/") + kBelowUser,
            {SavePlaceKind::Proton, "2345678"}},
        PlaceCase{"SteamOtherRoot",
                  std::string("home/.steam/steam/steamapps/compatdata/17/pfx/") + kBelowUser,
                  {SavePlaceKind::Proton, "17"}},
        PlaceCase{"SteamSecondLibrary",
                  std::string("Bibliothek/steamapps/compatdata/99/pfx/") + kBelowUser,
                  {SavePlaceKind::Proton, "99"}},
        PlaceCase{"Lutris",
                  std::string("home/Games/nfs-most-wanted/") + kBelowUser,
                  {SavePlaceKind::Lutris, "nfs-most-wanted"}},
        PlaceCase{"LutrisProtonLayout",
                  std::string("home/Games/nfsmw/pfx/") + kBelowUser,
                  {SavePlaceKind::Lutris, "nfsmw"}},
        PlaceCase{"Bottles",
                  std::string("home/.local/share/bottles/bottles/Rennen/") + kBelowUser,
                  {SavePlaceKind::Bottles, "Rennen"}},
        PlaceCase{"BottlesFlatpak",
                  std::string("home/.var/app/com.usebottles.bottles/data/bottles/bottles/Spiele/") +
                      kBelowUser,
                  {SavePlaceKind::Bottles, "Spiele"}},
        PlaceCase{"Heroic",
                  std::string("home/Games/Heroic/Prefixes/NFS/") + kBelowUser,
                  {SavePlaceKind::Heroic, "NFS"}},
        PlaceCase{"HeroicDefault",
                  std::string("home/Games/Heroic/Prefixes/default/Most Wanted/") + kBelowUser,
                  {SavePlaceKind::Heroic, "Most Wanted"}}),
    [](const auto& info) { return info.param.name; });

// Surrounds one valid profile with near misses: a file of another name, an empty folder, a file
// one byte too short, one a byte too long, a folder where the file should be, and a file lying
// directly in the save folder.
TEST_F(SaveGameListTest, OnlyTheFileOfTheProfilesNameAndOfASaveGamesSize) {
    const fs::path kept = Profile(kWineSaves, "Gut");
    File(std::string(kWineSaves) + "/Leer/andere Datei");
    fs::create_directories(root / kWineSaves / "Ohne");
    // This size and the next lie one byte to either side of kSaveSize, so the size has to match
    // exactly; a minimum or a maximum alone would let one of them through.
    File(std::string(kWineSaves) + "/Kurz/Kurz", 0, layout::kSaveSize - 1);
    File(std::string(kWineSaves) + "/Lang/Lang", 0, layout::kSaveSize + 1);
    fs::create_directories(root / kWineSaves / "Ordner/Ordner");
    File(std::string(kWineSaves) + "/Lose");  // a file in the save folder is no profile
    EXPECT_EQ(FoundFiles(), std::vector<fs::path>{kept});
}

TEST_F(SaveGameListTest, NewestFirst) {
    const fs::path old = Profile(kWineSaves, "Alt", 30);
    const fs::path newest = Profile(kWineSaves, "Neu", 1);
    // Lies in another prefix than the other two, yet belongs between them: the ages 1, 10 and 30
    // are sorted across the places, not within each one.
    const fs::path middle = File(std::string("home/Games/nfs/") + kBelowUser + "/Mitte/Mitte", 10);
    EXPECT_EQ(FoundFiles(), (std::vector<fs::path>{newest, middle, old}));
}

TEST_F(SaveGameListTest, BackupsBesideTheSaveGameNewestFirst) {
    const std::string folder = std::string(kWineSaves) + "/Kolben/";
    Profile(kWineSaves, "Kolben");
    const fs::path second = File(folder + "Kolben.~2", 5);
    // With equal times the number decides, and it is compared as a number: 10 comes before 2,
    // whereas a descending comparison of the text would put 2 first.
    const fs::path tenth = File(folder + "Kolben.~10", 5);  // written with the second
    const fs::path first = File(folder + "Kolben.~1", 9);
    const fs::path newest = File(folder + "Kolben.~3", 2);
    // These four are newer than the real backups, so one let through would stand at the head of
    // the list. They lack the number, carry a letter after it, have another ending, or belong to
    // another file name.
    File(folder + "Kolben.~", 1);
    File(folder + "Kolben.~3a", 1);
    File(folder + "Kolben.bak", 1);
    File(folder + "Andere.~1", 1);
    // Guards the index 0 below, and shows that no backup is listed as a save game of its own.
    ASSERT_EQ(FoundFiles().size(), 1u);
    std::vector<fs::path> backups;
    for (const ListedBackup& backup : FindBackups(FoundFiles()[0])) {
        backups.push_back(backup.file);
    }
    EXPECT_EQ(backups, (std::vector<fs::path>{newest, tenth, second, first}));
}

// Links, as the Linux players' Steam libraries and prefixes have them; Windows makes links only
// for some users, and keeps its save games in the Documents folder.
#ifndef _WIN32
TEST_F(SaveGameListTest, TheSameSaveGameOnceHoweverReached) {
    // ~/.steam/steam links to Steam's own folder, which its list also names, and the player
    // opened the save game through a link to its profile.
    const fs::path steam = root / "home/.local/share/Steam";
    const fs::path file =
        Profile((fs::path("home/.local/share/Steam/steamapps/compatdata/5/pfx") / kBelowUser)
                    .generic_string(),
                "Kolben");
    test::WriteFile(steam / "steamapps/libraryfolders.vdf",
                    "\"libraryfolders\" { \"0\" { \"path\" \"" + steam.generic_string() + "\" } }");
    fs::create_directories(root / "home/.steam");
    fs::create_directory_symlink(steam, root / "home/.steam/steam");
    fs::create_directory_symlink(file.parent_path(), root / "Verknüpfung");
    // Adds two more ways to a file that Steam's folder, the link to it and the library list reach
    // already: the linked profile folder and the file itself.
    places.remembered = {root / "Verknüpfung", file};
    const std::vector<ListedSaveGame> found = Found();
    ASSERT_EQ(found.size(), 1u);
    // The place that says more is kept: the file was also remembered, but the row names the Proton
    // prefix.
    EXPECT_EQ(found[0].place.kind, SavePlaceKind::Proton);
}

TEST_F(SaveGameListTest, AProfileLinkedToAnotherIsListedOnce) {
    const fs::path file = Profile(kWineSaves, "Kolben");
    // Zweitname leads to a folder whose file is called Kolben, and Zweitname2 stands where a
    // profile folder would but is a link to a file. Neither may add a second row or replace the
    // real path.
    fs::create_directory_symlink(file.parent_path(), root / kWineSaves / "Zweitname");
    fs::create_symlink(file, root / kWineSaves / "Zweitname2");
    EXPECT_EQ(FoundFiles(), std::vector<fs::path>{file});
}
#endif

TEST_F(SaveGameListTest, RememberedSaveGamesOfAnyNameAndProfileFolders) {
    // Holds the path of the file, not of its folder; parent_path below gives the folder. It lies
    // outside the known places, so the look-up can reach it through the remembered list alone.
    const fs::path folder = Profile("Sicherungen/Spieler", "Spieler", 3);
    const fs::path other = File("Sicherungen/alt/kopie.sav", 7);
    const fs::path otherBackup = File("Sicherungen/alt/kopie.sav.~1", 8);
    // A remembered folder stands for the file of its own name inside it, a remembered file may
    // have any name, and an entry that no longer exists is skipped without an error.
    places.remembered = {folder.parent_path(), other, root / "gelöscht/gelöscht"};
    const std::vector<ListedSaveGame> found = Found();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].file, folder);
    EXPECT_EQ(found[0].place.kind, SavePlaceKind::Remembered);
    EXPECT_EQ(found[1].file, other);
    // The folder is called alt, so the profile's name here is taken from the file, ending
    // included.
    EXPECT_EQ(found[1].profile, "kopie.sav");
    const std::vector<ListedBackup> backups = FindBackups(other);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].file, otherBackup);
}

#ifndef _WIN32
TEST_F(SaveGameListTest, PassesOverLoopsAndDanglingLinks) {
    const fs::path file = Profile(kWineSaves, "Kolben");
    fs::create_directories(root / "home/Games");
    // A folder that contains itself: following it without a limit would never end. The next link
    // does the same inside the save folder.
    fs::create_directory_symlink(root / "home/Games", root / "home/Games/Schleife");
    fs::create_directory_symlink(root / kWineSaves, root / kWineSaves / "Kreis");
    fs::create_directory_symlink(root / "weg", root / kWineSaves / "Weg");
    // Dangles where the folder above Steam's and Bottles' places would be, so those places fail at
    // their parent already.
    fs::create_symlink(root / "weg", root / "home/.local");
    // The target does not exist yet, which a symbolic link allows. With the next line a and b
    // point at each other, and resolving either ends in an error instead of a path.
    fs::create_directory_symlink(root / "home/Games/b", root / "home/Games/a");
    fs::create_directory_symlink(root / "home/Games/a", root / "home/Games/b");
    // Goes round the loop three times and ends at home/Games, which holds no save game.
    places.remembered = {root / "home/Games/Schleife/Schleife/Schleife"};
    EXPECT_EQ(FoundFiles(), std::vector<fs::path>{file});
}
#endif

#ifndef _WIN32
// A folder the player may not list hides what lies in it, and nothing else.
TEST_F(SaveGameListTest, PassesOverAFolderItMayNotRead) {
    const fs::path kept = Profile(kWineSaves, "Gut");
    Profile(std::string("home/Games/gesperrt/") + kBelowUser, "Versteckt");
    // Takes the rights from a folder in the middle of the prefix, so the save game below still
    // exists but cannot be reached.
    const fs::path locked = root / "home/Games/gesperrt/drive_c/users";
    fs::permissions(locked, fs::perms::none);
    std::error_code error;
    // With an error code the iterator becomes the end iterator when the folder cannot be opened.
    // The folder holds steamuser, so being empty cannot be the reason for reaching the end.
    const bool listable = fs::directory_iterator(locked, error) != fs::directory_iterator();
    if (listable) {
        fs::permissions(locked, fs::perms::owner_all);
        GTEST_SKIP() << "this user lists a folder without permissions (root)";
    }
    const std::vector<fs::path> found = FoundFiles();
    // Given back before the check and before the test ends, as without these rights the folder's
    // content can be neither listed nor deleted.
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(found, std::vector<fs::path>{kept});
}
#endif

TEST_F(SaveGameListTest, NothingInAnEmptyHome) {
    fs::create_directories(root / "home");
    // Documents is configured but its folder is never created, which has to give an empty list and
    // no error.
    places.folders.documents = root / "Dokumente";
    EXPECT_TRUE(Found().empty());
}

}  // namespace
}  // namespace kolbenhub
