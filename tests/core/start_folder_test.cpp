// Where the open-file dialog starts, on fake home folders: the folder remembered from the last
// run, the game's save folder inside a Wine or Proton prefix or in Windows' Documents folder,
// else the home folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "format/save_folder.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "testkit/temp_folder.h"

namespace kolbenhub {
namespace {

namespace fs = std::filesystem;

// Places below the fake machine's root folder; the home folder is "home".
struct StartCase {
    // Becomes the suffix of the test's name, so it has to be unique and consist of letters, digits
    // or underscores.
    std::string name;
    std::vector<std::string> folders;  // created before the look-up
    // Without a value the place is left unset, which differs from a value naming a folder that
    // does not exist. The same holds for the two places below.
    std::optional<std::string> remembered;
    std::optional<std::string> documents;
    std::optional<std::string> winePrefix;
    // The libraryfolders.vdf of Steam's own root in the home folder, "@" standing for the root.
    std::string libraryFolders;
    // Below the root like the other folders, so the fallback case is simply "home".
    std::string expected;
};

class StartFolderTest : public ::testing::TestWithParam<StartCase> {
protected:
    fs::path At(const std::optional<std::string>& place) const {
        return place ? root / fs::path(*place) : fs::path();
    }

    std::string WithRoot(std::string text) const {
        // Replaces the marks one after another, as a list may name several libraries. The root is
        // inserted with forward slashes, because a backslash would count as an escape in the
        // file's text.
        for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
            text.replace(at, 1, root.Path().generic_string());
        }
        return text;
    }

    test::TempFolder root;
};

TEST_P(StartFolderTest, TakesTheFirstPlaceThatExists) {
    const StartCase& c = GetParam();
    // Created for each case, because the comparison at the end needs an existing folder even when
    // home is the answer.
    fs::create_directory(root / "home");
    for (const std::string& folder : c.folders) {
        fs::create_directories(root / fs::path(folder));
    }
    // An empty text means no list at all, so these cases run without the file instead of with an
    // empty one. It is written into Steam's own root, where the look-up starts.
    if (!c.libraryFolders.empty()) {
        const fs::path steamApps = root / "home/.local/share/Steam/steamapps";
        fs::create_directories(steamApps);
        test::WriteFile(steamApps / "libraryfolders.vdf", WithRoot(c.libraryFolders));
    }
    SaveFolderPlaces places;
    places.home = root / "home";
    // Places are passed on only when the case has a value, so an absent one does not arrive as an
    // empty path.
    if (c.remembered) {
        places.remembered = At(c.remembered);
    }
    if (c.documents) {
        places.documents = At(c.documents);
    }
    if (c.winePrefix) {
        places.winePrefix = At(c.winePrefix);
    }
    // The same folder, however spelled: a Steam library is reached through its resolved path.
    const fs::path found = StartFolder(places);
    const fs::path expected = root / fs::path(c.expected);
    // With an error code, equivalent returns false for a path that does not exist. A wrong answer
    // then fails with both paths printed, instead of ending the test with an exception.
    std::error_code error;
    EXPECT_TRUE(fs::equivalent(found, expected, error)) << found << " is not " << expected;
}

constexpr const char* kWineDocuments = "home/.wine/drive_c/users/kh/Documents/NFS Most Wanted";
// Lies outside the home folder, so it can be found through the library list alone.
constexpr const char* kSecondLibraryGame =
    "Spiele/SteamBibliothek/steamapps/compatdata/2290/pfx/drive_c/users/steamuser/Documents/"
    "NFS Most Wanted";
// Mirrors the nesting of Steam's list, with traps for a simple search: numbers as keys, a nested
// block of apps, and a label whose value is the word path. The mark @ is replaced where a case
// needs real folders.
constexpr const char* kLibraryFolders = R"("libraryfolders"
{
	"0"
	{
		"path"		"@/home/.local/share/Steam"
		"label"		""
		"apps"
		{
			"228980"		"1"
		}
	}
	"1"
	{
		"path"		"@/Spiele/SteamBibliothek"
		"label"		"path"
	}
}
)";

// The arguments after the folders are remembered, documents and winePrefix, then the library list
// and the expected folder. Where several places exist, the case shows which wins: the remembered
// folder before the game's, and the prefix from the environment before ~/.wine. Others place a
// prefix without the game in the way, such as the user Public or compatdata/1, and the search has
// to go on past it.
INSTANTIATE_TEST_SUITE_P(
    Places, StartFolderTest,
    ::testing::Values(
        StartCase{"RememberedFolder",
                  {"Spiele/Profile/Kolben", kWineDocuments},
                  "Spiele/Profile/Kolben",
                  {},
                  {},
                  "",
                  "Spiele/Profile/Kolben"},
        StartCase{"RememberedFolderDeletedFallsToTheGame",
                  {kWineDocuments},
                  "Spiele/Profile/Weg",
                  {},
                  {},
                  "",
                  kWineDocuments},
        StartCase{"RememberedFolderDeletedAndNoGame", {}, "Spiele/Weg", {}, {}, "", "home"},
        StartCase{"WineDocuments", {kWineDocuments}, {}, {}, {}, "", kWineDocuments},
        StartCase{"WineMyDocuments",
                  {"home/.wine/drive_c/users/Public/Documents",
                   "home/.wine/drive_c/users/kh/My Documents/NFS Most Wanted"},
                  {},
                  {},
                  {},
                  "",
                  "home/.wine/drive_c/users/kh/My Documents/NFS Most Wanted"},
        StartCase{"WinePrefixFromTheEnvironment",
                  {kWineDocuments, "Spiele/nfs-wine/drive_c/users/kh/Documents/NFS Most Wanted"},
                  {},
                  {},
                  "Spiele/nfs-wine",
                  "",
                  "Spiele/nfs-wine/drive_c/users/kh/Documents/NFS Most Wanted"},
        StartCase{"ProtonPrefixInASecondLibrary",
                  {"home/.local/share/Steam/steamapps/compatdata/1/pfx/drive_c/users/steamuser/"
                   "Documents",
                   kSecondLibraryGame},
                  {},
                  {},
                  {},
                  kLibraryFolders,
                  kSecondLibraryGame},
        StartCase{"ProtonPrefixInTheOtherSteamRoot",
                  {"home/.steam/steam/steamapps/compatdata/7/pfx/drive_c/users/steamuser/"
                   "My Documents/NFS Most Wanted"},
                  {},
                  {},
                  {},
                  "",
                  "home/.steam/steam/steamapps/compatdata/7/pfx/drive_c/users/steamuser/"
                  "My Documents/NFS Most Wanted"},
        StartCase{"PrefixesWithoutTheGame",
                  {"home/.wine/drive_c/users/kh/Documents",
                   "home/.local/share/Steam/steamapps/compatdata/1/pfx/drive_c/users/steamuser/"
                   "Documents/Andere Spiele"},
                  {},
                  {},
                  {},
                  "",
                  "home"},
        StartCase{"NoneAtAll", {}, {}, {}, {}, "", "home"},
        StartCase{"WindowsDocuments",
                  {"Dokumente/NFS Most Wanted"},
                  {},
                  "Dokumente",
                  {},
                  "",
                  "Dokumente/NFS Most Wanted"},
        // Where the game runs natively, prefixes under the home folder are none of its.
        StartCase{"WindowsDocumentsWithoutTheGame",
                  {"Dokumente", kWineDocuments},
                  {},
                  "Dokumente",
                  {},
                  "",
                  "home"}),
    [](const auto& info) { return info.param.name; });

TEST(GameSaveFolderTest, AFileNamedLikeItIsNoFolder) {
    test::TempFolder root;
    const fs::path documents = root / "home/.wine/drive_c/users/kh/Documents";
    fs::create_directories(documents);
    // A path that exists but is a file: a check for existence alone would return it, and the
    // dialog would start at something that is no folder.
    test::WriteFile(documents / "NFS Most Wanted", "kein Ordner");
    SaveFolderPlaces places;
    places.home = root / "home";
    // Compared directly, since the fallback hands back the home path as it was given.
    EXPECT_EQ(StartFolder(places), root / "home");
}

struct LibraryCase {
    std::string name;
    std::string vdf;
    std::vector<std::string> paths;  // UTF-8
};

class SteamLibraryPathsTest : public ::testing::TestWithParam<LibraryCase> {};

// The function gets the text itself and no file, so the paths need not exist and the marks @ in
// the shared list stay as they are.
TEST_P(SteamLibraryPathsTest, ReadsEveryPathValue) {
    std::vector<std::string> found;
    for (const fs::path& path : SteamLibraryPaths(GetParam().vdf)) {
        // Compared as UTF-8, because a path's native encoding differs between platforms; the copy
        // is needed as u8string is made of char8_t.
        const std::u8string text = path.u8string();
        found.emplace_back(text.begin(), text.end());
    }
    EXPECT_EQ(found, GetParam().paths);
}

// A path counts as the key, not as a value: a label called path followed by the key mounted gives
// nothing. Escapes are resolved, so D:\\Spiele becomes D:\Spiele and \" a plain quote. A value
// whose closing quote is missing is dropped, not returned as half a path, and an empty text gives
// an empty list.
INSTANTIATE_TEST_SUITE_P(
    Files, SteamLibraryPathsTest,
    ::testing::Values(
        LibraryCase{"TwoLibraries",
                    kLibraryFolders,
                    {"@/home/.local/share/Steam", "@/Spiele/SteamBibliothek"}},
        LibraryCase{"EscapedBackslashes",
                    R"("libraryfolders" { "0" { "path" "D:\\Spiele\\Steam" } })",
                    {R"(D:\Spiele\Steam)"}},
        LibraryCase{"EscapedQuote", R"("0" { "path" "/mnt/\"Spiele\"" })", {"/mnt/\"Spiele\""}},
        LibraryCase{
            "NamesBeyondAscii", "\"0\" { \"path\" \"/mnt/Spielstände\" }", {"/mnt/Spielstände"}},
        LibraryCase{"PathAsAValueOnly", R"("0" { "label" "path" "mounted" "1" })", {}},
        LibraryCase{"CutOff", R"("0" { "path" "/mnt/Sp)", {}}, LibraryCase{"Empty", "", {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolbenhub
