// Finding and reading the car list beside the program.

#include "editor/car_list_loading.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "format/car_list_file.h"
#include "support/car_tables.h"
#include "support/expected_messages.h"
#include "support/file_bytes.h"
#include "support/file_protection.h"
#include "support/printers.h"
#include "testkit/temp_folder.h"

namespace kolbenhub {
namespace {

using test::TempFolder;
using Loaded = std::variant<CarTable, Message>;

// A program without an own car list of the player's.
CarListPlaces BesideProgram(const std::filesystem::path& folder) {
    return {std::nullopt, folder};
}

// What the player is told instead of getting a table.
std::optional<Message> Told(const Loaded& loaded) {
    const auto* message = std::get_if<Message>(&loaded);
    return message ? std::optional(*message) : std::nullopt;
}

struct PathCase {
    std::string folder;
    std::string path;
};

class CarListPathTest : public ::testing::TestWithParam<PathCase> {};

// Compared as text: a doubled separator would still compare equal as a path.
TEST_P(CarListPathTest, PutsOneSeparatorBeforeTheFileName) {
    EXPECT_EQ(CarListPath(GetParam().folder).generic_string(), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(Folders, CarListPathTest,
                         ::testing::Values(PathCase{"/", "/Cardata.bin"},
                                           PathCase{"/opt/kolbenhub", "/opt/kolbenhub/Cardata.bin"},
                                           PathCase{"/opt/kolbenhub/",
                                                    "/opt/kolbenhub/Cardata.bin"}));

using test::expected::CarListUnreadable;
using test::expected::kCarListMissing;

TEST(LoadCarList, WithoutTheFileTellsThePlayerAndGivesNoTable) {
    const TempFolder folder;
    EXPECT_EQ(Told(LoadCarList(BesideProgram(folder.Path()))), kCarListMissing);
}

TEST(LoadCarList, FolderOfThatNameIsNamedAsAFolder) {
    const TempFolder folder;
    std::filesystem::create_directory(folder / "Cardata.bin");
    EXPECT_EQ(Told(LoadCarList(BesideProgram(folder.Path()))),
              CarListUnreadable(folder / "Cardata.bin", test::expected::kFolder));
}

TEST(LoadCarList, ReadsTheFileIntoTheTable) {
    const TempFolder folder;
    test::WriteFile(folder / "Cardata.bin", "0A0B = Alpha\r\nzz = Kaputt\r\n0C = Gamma\r\n");
    const Loaded loaded = LoadCarList(BesideProgram(folder.Path()));
    const auto* table = std::get_if<CarTable>(&loaded);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(test::EntriesOf(*table),
              (std::vector<CarTableEntry>{
                  {"Alpha", Bytes{0x0A, 0x0B}}, {"Kaputt", std::nullopt}, {"Gamma", Bytes{0x0C}}}));
}

std::string HexKey(int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", number);
    return text;
}

// Far longer than a piece of the file read at a time, so that lines span the pieces' ends;
// the 32,768th line no longer counts.
TEST(LoadCarList, ReadsTheLargestListWholeAndNoFurther) {
    std::string file;
    std::vector<CarTableEntry> expected;
    for (int line = 1; line <= 32'768; ++line) {
        const bool umlaut = line % 7 == 0;
        file +=
            HexKey(line) + " = Wagen " + std::to_string(line) + (umlaut ? " \xC4" : "") + "\r\n";
        expected.push_back(
            {"Wagen " + std::to_string(line) + (umlaut ? " \u00C4" : ""),
             Bytes{static_cast<std::uint8_t>(line >> 8), static_cast<std::uint8_t>(line & 0xFF)}});
    }
    expected.pop_back();
    const TempFolder folder;
    test::WriteFile(folder / "Cardata.bin", file);
    const Loaded loaded = LoadCarList(BesideProgram(folder.Path()));
    const auto* table = std::get_if<CarTable>(&loaded);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(test::EntriesOf(*table), expected);
}

TEST(LoadCarList, ReadOnlyFileIsRead) {
    const TempFolder folder;
    test::WriteFile(folder / "Cardata.bin", "01 = Alpha\r\n");
    test::MakeReadOnly(folder / "Cardata.bin");
    const Loaded loaded = LoadCarList(BesideProgram(folder.Path()));
    const auto* table = std::get_if<CarTable>(&loaded);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->size(), 1u);
}

TEST(LoadCarList, FileWithoutEntriesGivesAnEmptyTable) {
    const TempFolder folder;
    test::WriteFile(folder / "Cardata.bin", "keine Wagen\r\n");
    const Loaded loaded = LoadCarList(BesideProgram(folder.Path()));
    const auto* table = std::get_if<CarTable>(&loaded);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->empty());
}

TEST(LoadCarList, UnreadableFileTellsThePlayerAndGivesNoTable) {
    const TempFolder folder;
    test::WriteFile(folder / "Cardata.bin", "01 = Alpha\r\n");
    const test::ReadProtection protection(folder / "Cardata.bin");
    if (!protection.Holds()) {
        GTEST_SKIP() << "this user reads files whatever their permissions";
    }
    EXPECT_EQ(Told(LoadCarList(BesideProgram(folder.Path()))),
              CarListUnreadable(folder / "Cardata.bin", test::expected::kNoReadPermission));
}

#ifdef __linux__
// Permissions do not stop an administrator, but no one reads a process's memory at its first
// address, which the system never maps: through a link, the car list is a file that exists and
// fails while being read, whoever runs the tests.
TEST(LoadCarList, FileThatFailsWhileBeingReadIsUnreadableNotMissing) {
    const TempFolder folder;
    std::filesystem::create_symlink("/proc/self/mem", folder / "Cardata.bin");
    if (!std::filesystem::is_regular_file(folder / "Cardata.bin")) {
        GTEST_SKIP() << "this system shows no memory file of the process";
    }
    EXPECT_EQ(Told(LoadCarList(BesideProgram(folder.Path()))),
              CarListUnreadable(folder / "Cardata.bin", test::expected::kIoError));
}
#endif

// Which list the program starts with, from the player's own data folder and the program's.
enum class Place { Absent, List, Folder, Unreadable };

// The own list could not be read: the message names it and says why.
struct OwnUnreadable {
    std::string cause;
};

struct PlacesCase {
    const char* name;
    Place own;
    Place beside;
    // The one car's name, or what is told.
    std::variant<std::string, Message, OwnUnreadable> expected;
};

class WhichCarList : public ::testing::TestWithParam<PlacesCase> {
protected:
    // Puts what the case names at a folder's car list; false where this system cannot.
    static bool Lay(Place place, const std::filesystem::path& folder, const std::string& car) {
        std::filesystem::create_directories(folder);
        switch (place) {
            case Place::Absent:
                return true;
            case Place::List:
                test::WriteFile(folder / "Cardata.bin", "01 = " + car + "\r\n");
                return true;
            case Place::Folder:
                std::filesystem::create_directory(folder / "Cardata.bin");
                return true;
            case Place::Unreadable:
                break;
        }
#ifdef __linux__
        std::filesystem::create_symlink("/proc/self/mem", folder / "Cardata.bin");
        return std::filesystem::is_regular_file(folder / "Cardata.bin");
#else
        return false;
#endif
    }

    const TempFolder data;
    const TempFolder program;
};

TEST_P(WhichCarList, OwnListComesFirstAndIsNeverPassedOverUnknowingly) {
    const PlacesCase& which = GetParam();
    const std::filesystem::path own = data / "Kolbenhub" / "Kolbenhub";
    if (!Lay(which.own, own, "Eigener") || !Lay(which.beside, program.Path(), "Beispiel")) {
        GTEST_SKIP() << "this system has no file that fails while being read";
    }
    const Loaded loaded = LoadCarList({own, program.Path()});
    if (const auto* told = std::get_if<Message>(&which.expected)) {
        EXPECT_EQ(Told(loaded), *told);
        return;
    }
    if (const auto* unreadable = std::get_if<OwnUnreadable>(&which.expected)) {
        EXPECT_EQ(Told(loaded), CarListUnreadable(own / "Cardata.bin", unreadable->cause));
        return;
    }
    const auto* table = std::get_if<CarTable>(&loaded);
    ASSERT_NE(table, nullptr) << Told(loaded)->text;
    ASSERT_EQ(table->size(), 1u);
    EXPECT_EQ(table->at(1).name, std::get<std::string>(which.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Places, WhichCarList,
    ::testing::Values(PlacesCase{"OwnBeforeTheProgramsFolder", Place::List, Place::List, "Eigener"},
                      PlacesCase{"OwnAlone", Place::List, Place::Absent, "Eigener"},
                      PlacesCase{"OnlyTheProgramsFolder", Place::Absent, Place::List, "Beispiel"},
                      PlacesCase{"Neither", Place::Absent, Place::Absent, kCarListMissing},
                      PlacesCase{"OwnIsAFolder", Place::Folder, Place::List,
                                 OwnUnreadable{test::expected::kFolder}},
                      PlacesCase{"OwnIsUnreadable", Place::Unreadable, Place::List,
                                 OwnUnreadable{test::expected::kIoError}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolbenhub
