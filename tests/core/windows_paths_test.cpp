// Windows only: paths as players' machines spell them. Drive roots, backslashes, the forward
// slashes Qt hands over, and folder names beyond ASCII all reach the same files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "editor/car_list_loading.h"
#include "format/car_list_file.h"
#include "support/expected_messages.h"
#include "support/fake_dialogs.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "support/save_game_on_disk.h"

namespace kolbenhub {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;

// UTF-8 text as the program shows it, taken byte for byte.
std::string AsText(std::u8string_view text) {
    return std::string(text.begin(), text.end());
}

struct ProgramFolderCase {
    std::string name;
    std::string folder;
    std::string carList;
};

class WindowsCarListPathTest : public ::testing::TestWithParam<ProgramFolderCase> {};

// Compared as native text: a doubled backslash would still compare equal as a path.
TEST_P(WindowsCarListPathTest, PutsOneSeparatorBeforeTheFileName) {
    EXPECT_EQ(CarListPath(GetParam().folder).string(), GetParam().carList);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, WindowsCarListPathTest,
    ::testing::Values(ProgramFolderCase{"DriveRoot", "C:\\", "C:\\Cardata.bin"},
                      ProgramFolderCase{"DriveRootFromQt", "C:/", "C:/Cardata.bin"},
                      ProgramFolderCase{"Folder", "D:\\Spiele\\Kolbenhub",
                                        "D:\\Spiele\\Kolbenhub\\Cardata.bin"},
                      ProgramFolderCase{"FolderWithBackslash", "D:\\Spiele\\Kolbenhub\\",
                                        "D:\\Spiele\\Kolbenhub\\Cardata.bin"},
                      ProgramFolderCase{"FolderFromQtWithSlash", "D:/Spiele/Kolbenhub/",
                                        "D:/Spiele/Kolbenhub/Cardata.bin"},
                      ProgramFolderCase{"NetworkShare", "\\\\Server\\Spiele\\",
                                        "\\\\Server\\Spiele\\Cardata.bin"}),
    [](const auto& info) { return info.param.name; });

class WindowsSavePathTest : public test::SaveGameOnDisk {
protected:
    // Writes the save game at `at`, opens it from there and changes a level of its first car.
    void OpenAndChange(const fs::path& at) {
        original = TwoCars().Bytes();
        test::WriteFile(at, original);
        editor.Open(at, "Spiel01");
        ASSERT_FALSE(editor.session().Rows().empty());
        editor.ClickRow(0);
        editor.ChooseLevel(Engine, 4);
    }

    static fs::path BackupOf(const fs::path& save) {
        fs::path backup = save;
        backup += ".~1";
        return backup;
    }
};

struct SpellingCase {
    std::string name;
    wchar_t folderSeparator;  // between the folders up to the save game's own
    wchar_t lastSeparator;    // before the save game's name
};

class SeparatorTest : public WindowsSavePathTest,
                      public ::testing::WithParamInterface<SpellingCase> {
protected:
    // The save game's path with the folder's separators respelled.
    fs::path Spelled() const {
        std::wstring text = folder.Path().wstring();
        std::replace(text.begin(), text.end(), L'\\', GetParam().folderSeparator);
        std::replace(text.begin(), text.end(), L'/', GetParam().folderSeparator);
        return fs::path(text + GetParam().lastSeparator + L"Spiel01");
    }
};

TEST_P(SeparatorTest, SavesBesideTheSaveGameAndShowsThePathAsGiven) {
    const fs::path spelled = Spelled();
    ASSERT_NO_FATAL_FAILURE(OpenAndChange(spelled));
    editor.Save();
    EXPECT_EQ(editor.messages.shown,
              std::vector<Message>{test::expected::Saved(BackupOf(spelled))});
    EXPECT_EQ(ReadFile(Backup(1)), original);
    EXPECT_EQ(test::DifferingOffsets(ReadFile(path), original).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Spellings, SeparatorTest,
                         ::testing::Values(SpellingCase{"Backslashes", L'\\', L'\\'},
                                           SpellingCase{"Slashes", L'/', L'/'},
                                           SpellingCase{"Mixed", L'/', L'\\'}),
                         [](const auto& info) { return info.param.name; });

struct FolderNameCase {
    std::string name;
    std::u8string folder;
};

// Players' folders carry their names: the editor must use the wide Windows calls throughout,
// not the ANSI code page, which has no Cyrillic at all.
class FolderNameTest : public WindowsSavePathTest,
                       public ::testing::WithParamInterface<FolderNameCase> {
protected:
    void SetUp() override { fs::create_directory(Named()); }
    fs::path Named() const { return folder / GetParam().folder; }
};

TEST_P(FolderNameTest, SaveGameOpensAndSaves) {
    const fs::path save = Named() / "Spiel01";
    ASSERT_NO_FATAL_FAILURE(OpenAndChange(save));
    editor.Save();
    const std::string backupText =
        test::expected::PathText(folder.Path()) + "\\" + AsText(GetParam().folder) + "\\Spiel01.~1";
    ASSERT_EQ(editor.messages.shown, std::vector<Message>{test::expected::Saved(BackupOf(save))});
    EXPECT_NE(editor.messages.shown[0].text.find(backupText), std::string::npos);
    EXPECT_EQ(ReadFile(BackupOf(save)), original);
    EXPECT_EQ(test::DifferingOffsets(ReadFile(save), original).size(), 1u);
}

TEST_P(FolderNameTest, CarListIsRead) {
    test::WriteFile(Named() / "Cardata.bin", "01 = Alpha\r\n");
    const std::variant<CarTable, Message> loaded = LoadCarList({std::nullopt, Named()});
    const auto* table = std::get_if<CarTable>(&loaded);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Names, FolderNameTest,
                         ::testing::Values(FolderNameCase{"Umlauts", u8"Spielstände Jürgen"},
                                           FolderNameCase{"Cyrillic", u8"Сохранения Юрий"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolbenhub
