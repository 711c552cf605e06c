// Adopting a car list as the player's own: copied byte for byte into the data folder, an
// earlier own list kept as a numbered backup, and nothing changed where anything fails.

#include "format/car_list_adoption.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "format/save_layout.h"
#include "support/editor.h"
#include "support/expected_messages.h"
#include "support/faulty_disk.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "support/save_builder.h"
#include "testkit/temp_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace kolbenhub::test {
namespace {

namespace fs = std::filesystem;

// Windows-1252 and CR LF, as the game's lists are written; the last line has no line end.
const std::string kGameList = "4B480130 = Alster Coup\xE9 2.0\r\nzz = Kaputt\r\n0A0B = Ende";
// Differs from kGameList, so a file's content tells which of the two lists it holds.
const std::string kEarlierList = "01 = Vorher\r\n";

// Built from the iterator pair, so zero bytes are kept and the result compares directly with the
// string constants.
std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Why the file is no car list to offer; none when it is one.
std::optional<CarListRefusal> RefusalOf(const fs::path& file) {
    const std::variant<std::size_t, CarListRefusal> size = CarListSize(file);
    const auto* refusal = std::get_if<CarListRefusal>(&size);
    return refusal ? std::optional(*refusal) : std::nullopt;
}

// Works in two separate temporary folders: `source` holds the file the player offers, `data`
// stands for the place of the player's data. The Kolbenhub folder inside `data` is not made here,
// so each test decides whether it exists before the adoption.
class CarListAdoptionTest : public ::testing::Test {
protected:
    // Uses the same file name each time, so a second call replaces the list offered before. A test
    // that needs the first one must adopt it before calling this again.
    fs::path Offered(const std::string& bytes) const {
        WriteFile(source / "Liste.txt", bytes);
        return source / "Liste.txt";
    }
    // The own list has this name whatever the offered file was called; here Liste.txt becomes
    // Cardata.bin.
    fs::path OwnList() const { return data / "Kolbenhub" / "Cardata.bin"; }
    fs::path OwnFolder() const { return data / "Kolbenhub"; }
    // Every name in the data folder, sorted.
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> names;
        // Iterating over a folder that does not exist would throw; without the folder the result
        // is simply empty.
        if (fs::exists(OwnFolder())) {
            for (const fs::directory_entry& entry : fs::directory_iterator(OwnFolder())) {
                names.push_back(entry.path().filename().string());
            }
        }
        // A directory iterator promises no order, and the tests compare with a fixed sequence.
        std::sort(names.begin(), names.end());
        return names;
    }

    const TempFolder source;
    const TempFolder data;
};

TEST_F(CarListAdoptionTest, CopiesTheListByteForByteIntoAFolderItMakes) {
    const CarListAdoption adoption = AdoptCarList(SystemDisk(), Offered(kGameList), OwnFolder());
    ASSERT_EQ(adoption.status, AdoptionStatus::Adopted);
    EXPECT_EQ(adoption.ownList, OwnList());
    EXPECT_EQ(adoption.backup, std::nullopt);
    // Comparing bytes catches a copy that was converted to UTF-8 or given a line end after its
    // last line, even if it still parsed to the same cars.
    EXPECT_EQ(ReadFile(OwnList()), ReadFile(source / "Liste.txt"));
    EXPECT_EQ(DataFiles(), std::vector<std::string>{"Cardata.bin"});
    // All three lines count: "zz" is no hexadecimal key but keeps its place, and the last line
    // needs no line end.
    ASSERT_EQ(adoption.cars.size(), 3u);
    // The table counts from 1, so this is the first line's car. The byte E9 of the file has become
    // U+00E9 in UTF-8.
    EXPECT_EQ(adoption.cars.at(1).name, "Alster Coup\u00E9 2.0");
}

// Two adoptions in a row: the first moves kEarlierList to number 1, the second moves kGameList, by
// then the own list, to number 2. The backups must therefore hold the lists in the order in which
// they were replaced.
TEST_F(CarListAdoptionTest, EarlierOwnListsAreKeptAsNumberedBackups) {
    fs::create_directories(OwnFolder());
    WriteFile(OwnList(), kEarlierList);
    const CarListAdoption first = AdoptCarList(SystemDisk(), Offered(kGameList), OwnFolder());
    ASSERT_EQ(first.status, AdoptionStatus::Adopted);
    EXPECT_EQ(first.backup, OwnFolder() / "Cardata.bin.~1");
    const CarListAdoption second = AdoptCarList(SystemDisk(), Offered("0C = Neu\r\n"), OwnFolder());
    ASSERT_EQ(second.status, AdoptionStatus::Adopted);
    EXPECT_EQ(second.backup, OwnFolder() / "Cardata.bin.~2");

    // The full set of names also shows that no Cardata.bin.tmp is left after a successful
    // adoption.
    EXPECT_EQ(DataFiles(),
              (std::vector<std::string>{"Cardata.bin", "Cardata.bin.~1", "Cardata.bin.~2"}));
    EXPECT_EQ(AsText(ReadFile(OwnFolder() / "Cardata.bin.~1")), kEarlierList);
    EXPECT_EQ(AsText(ReadFile(OwnFolder() / "Cardata.bin.~2")), kGameList);
    EXPECT_EQ(AsText(ReadFile(OwnList())), "0C = Neu\r\n");
}

struct NoListCase {
    const char* name;
    // A std::string rather than a C string, since one case consists of zero bytes, which would end
    // a C string at once.
    std::string bytes;
};

class NotACarListTest : public CarListAdoptionTest,
                        public ::testing::WithParamInterface<NoListCase> {};

TEST_P(NotACarListTest, IsRefusedAndChangesNothing) {
    fs::create_directories(OwnFolder());
    WriteFile(OwnList(), kEarlierList);
    const CarListAdoption adoption =
        AdoptCarList(SystemDisk(), Offered(GetParam().bytes), OwnFolder());
    EXPECT_EQ(adoption.status, AdoptionStatus::NotACarList);
    EXPECT_EQ(adoption.refusal, CarListRefusal(NoFindableCar{}));
    EXPECT_EQ(RefusalOf(source / "Liste.txt"), CarListRefusal(NoFindableCar{}));
    EXPECT_EQ(DataFiles(), std::vector<std::string>{"Cardata.bin"});
    EXPECT_EQ(AsText(ReadFile(OwnList())), kEarlierList);
}

// Having entries is not enough. "zz = A" and "G1 = B" both have a separator and a name, yet no key
// can be read from either, so the file is refused; in kGameList the same kind of line is accepted
// because other lines have keys.
INSTANTIATE_TEST_SUITE_P(
    Files, NotACarListTest,
    ::testing::Values(NoListCase{"Empty", ""}, NoListCase{"TextWithoutSeparator", "Hallo\r\n"},
                      NoListCase{"OnlyKeysThatAreNotHexadecimal", "zz = A\r\nG1 = B\r\n"},
                      NoListCase{"SaveGameSizedZeros", std::string(63'596, '\0')}),
    [](const auto& info) { return std::string(info.param.name); });

// A list an editor wrote with the line ends of Linux or of an old Mac: read as it is, it would
// be one car named after the rest of the file.
struct LineEndCase {
    std::string_view name;
    std::string bytes;
    LineEnds ends;
};

class ForeignLineEndsTest : public CarListAdoptionTest,
                            public ::testing::WithParamInterface<LineEndCase> {};

TEST_P(ForeignLineEndsTest, IsRefusedForItsLineEnds) {
    const CarListAdoption adoption =
        AdoptCarList(SystemDisk(), Offered(GetParam().bytes), OwnFolder());
    EXPECT_EQ(adoption.status, AdoptionStatus::NotACarList);
    EXPECT_EQ(adoption.refusal, CarListRefusal(GetParam().ends));
    EXPECT_EQ(RefusalOf(source / "Liste.txt"), CarListRefusal(GetParam().ends));
    EXPECT_FALSE(fs::exists(OwnFolder()));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ForeignLineEndsTest,
    ::testing::Values(LineEndCase{"Lf", "4B480130 = Alster\n0A0B = Ende\n", LineEnds::Lf},
                      LineEndCase{"Cr", "4B480130 = Alster\r0A0B = Ende\r", LineEnds::Cr},
                      LineEndCase{"CrLfThenLf", "4B480130 = Alster\r\n0A0B = Ende\n",
                                  LineEnds::Mixed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarListAdoptionTest, TextWithLinuxLineEndsButNoCarIsNoList) {
    EXPECT_EQ(RefusalOf(Offered("Hallo\nWelt\n")), CarListRefusal(NoFindableCar{}));
}

TEST_F(CarListAdoptionTest, AMissingFileOrAFolderIsNoCarListAndSaysWhy) {
    const std::pair<fs::path, FileProblem> cases[] = {{source / "fehlt", FileProblem::Missing},
                                                      {source.Path(), FileProblem::Folder}};
    for (const auto& [path, problem] : cases) {
        const CarListAdoption adoption = AdoptCarList(SystemDisk(), path, OwnFolder());
        EXPECT_EQ(adoption.status, AdoptionStatus::NotACarList) << path;
        EXPECT_EQ(adoption.refusal, CarListRefusal(problem)) << path;
        EXPECT_EQ(RefusalOf(path), CarListRefusal(problem)) << path;
    }
    EXPECT_FALSE(fs::exists(OwnFolder()));
}

TEST_F(CarListAdoptionTest, CountsTheCarsOfAList) {
    EXPECT_EQ(CarListSize(Offered(kGameList)), (std::variant<std::size_t, CarListRefusal>(3u)));
}

// Each step of writing fails in turn, on the earlier list's backup or on the new list's copy,
// both written under the temporary name first: the own list stays as it was, and nothing is
// left behind.
struct FailingCall {
    const char* name;
    Call call;
    const char* file;            // in the data folder
    std::size_t occurrence = 0;  // 0 for the backup's call, 1 for the copy's
};

class FailedAdoptionTest : public CarListAdoptionTest,
                           public ::testing::WithParamInterface<FailingCall> {};

TEST_P(FailedAdoptionTest, LeavesTheOwnListAsItWas) {
    fs::create_directories(OwnFolder());
    WriteFile(OwnList(), kEarlierList);
    const fs::path offered = Offered(kGameList);
    FaultyDisk disk;
    disk.failingCall = DiskCall{GetParam().call, OwnFolder() / GetParam().file};
    disk.failingOccurrence = GetParam().occurrence;
    const CarListAdoption adoption = AdoptCarList(disk, offered, OwnFolder());
    EXPECT_EQ(adoption.status, AdoptionStatus::WriteFailed);
    EXPECT_EQ(adoption.backup, std::nullopt);
    EXPECT_EQ(DataFiles(), std::vector<std::string>{"Cardata.bin"});
    EXPECT_EQ(AsText(ReadFile(OwnList())), kEarlierList);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, FailedAdoptionTest,
    ::testing::Values(FailingCall{"CreateBackup", Call::Create, "Cardata.bin.~tmp"},
                      FailingCall{"WriteBackup", Call::Write, "Cardata.bin.~tmp"},
                      FailingCall{"SyncBackup", Call::Sync, "Cardata.bin.~tmp"},
                      FailingCall{"CloseBackup", Call::Close, "Cardata.bin.~tmp"},
                      FailingCall{"NameBackup", Call::RenameToFree, "Cardata.bin.~tmp"},
                      FailingCall{"CreateCopy", Call::Create, "Cardata.bin.~tmp", 1},
                      FailingCall{"WriteCopy", Call::Write, "Cardata.bin.~tmp", 1},
                      FailingCall{"SyncCopy", Call::Sync, "Cardata.bin.~tmp", 1},
                      FailingCall{"CloseCopy", Call::Close, "Cardata.bin.~tmp", 1},
                      FailingCall{"PutInPlace", Call::Replace, "Cardata.bin.~tmp"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file in the way of the data folder: where the data folder goes, or where a folder above it
// must be made first. No one, an administrator included, can make the folder there.
struct FileInTheWay {
    const char* name;
    bool ofAFolderAboveIt;

    // The data folder, with `file` standing in its way.
    fs::path DataFolder(const fs::path& file) const {
        return ofAFolderAboveIt ? file / "Kolbenhub" : file;
    }
};

void PrintTo(const FileInTheWay& way, std::ostream* out) {
    *out << way.name;
}

const std::vector<FileInTheWay> kFilesInTheWay = {{"OfTheDataFolder", false},
                                                  {"OfAFolderAboveIt", true}};

class DataFolderBlockedTest : public CarListAdoptionTest,
                              public ::testing::WithParamInterface<FileInTheWay> {
protected:
    void SetUp() override { WriteFile(OwnFolder(), "a file where the folder would be"); }
};

TEST_P(DataFolderBlockedTest, AdoptionFailsToWriteAndLeavesNothingBehind) {
    const CarListAdoption adoption =
        AdoptCarList(SystemDisk(), Offered(kGameList), GetParam().DataFolder(OwnFolder()));
    EXPECT_EQ(adoption.status, AdoptionStatus::WriteFailed);
    EXPECT_EQ(adoption.problem, FileProblem::NotAFolder);
    EXPECT_EQ(AsText(ReadFile(OwnFolder())), "a file where the folder would be");
}

INSTANTIATE_TEST_SUITE_P(Files, DataFolderBlockedTest, ::testing::ValuesIn(kFilesInTheWay),
                         [](const auto& info) { return std::string(info.param.name); });

// The first adoption makes the data folder, and every missing one above it: each new folder's
// name is synced into the folder that holds it before the list goes in, or a power cut could
// take back the folder of a list reported adopted.
TEST_F(CarListAdoptionTest, TheFirstAdoptionSyncsEachFolderItMakesIntoTheOneAboveIt) {
    const fs::path dataFolder = OwnFolder() / "Kolbenhub";
    FaultyDisk disk;
    const CarListAdoption adoption = AdoptCarList(disk, Offered(kGameList), dataFolder);
    ASSERT_EQ(adoption.status, AdoptionStatus::Adopted);
    std::vector<DiskCall> folderCalls;
    std::ranges::copy_if(disk.Calls(), std::back_inserter(folderCalls), [](const DiskCall& call) {
        return call.call == Call::CreateFolder || call.call == Call::SyncFolder;
    });
    EXPECT_EQ(folderCalls, (std::vector<DiskCall>{{Call::CreateFolder, OwnFolder()},
                                                  {Call::SyncFolder, data.Path()},
                                                  {Call::CreateFolder, dataFolder},
                                                  {Call::SyncFolder, OwnFolder()},
                                                  {Call::SyncFolder, dataFolder}}));
}

// Two adoptions at once take turns: the second waits for the first one's turn to end, then
// keeps the list the first one left as a backup, and each reports what it did.
TEST_F(CarListAdoptionTest, TwoAdoptionsAtOnceTakeTurns) {
    fs::create_directories(OwnFolder());
    WriteFile(OwnList(), kEarlierList);
    const fs::path first = Offered(kGameList);
    const fs::path second = data / "Zweite.bin";
    WriteFile(second, "77 = Zweite\r\n");
    std::future<CarListAdoption> secondAdoption;
    bool waited = false;
    FaultyDisk disk;
    disk.beforeCall = [&](std::size_t, const DiskCall& call) {
        if (call.call == Call::Create && !secondAdoption.valid()) {
            secondAdoption = std::async(std::launch::async, [&] {
                return AdoptCarList(SystemDisk(), second, OwnFolder());
            });
            waited = secondAdoption.wait_for(std::chrono::milliseconds(300)) ==
                     std::future_status::timeout;
        }
    };
    const CarListAdoption adopted = AdoptCarList(disk, first, OwnFolder());
    ASSERT_TRUE(secondAdoption.valid());
    const CarListAdoption then = secondAdoption.get();
    EXPECT_TRUE(waited) << "the second adoption ran during the first one";
    EXPECT_EQ(adopted.status, AdoptionStatus::Adopted);
    EXPECT_EQ(adopted.backup, OwnFolder() / "Cardata.bin.~1");
    EXPECT_EQ(then.status, AdoptionStatus::Adopted);
    EXPECT_EQ(then.backup, OwnFolder() / "Cardata.bin.~2");
    EXPECT_EQ(AsText(ReadFile(OwnList())), "77 = Zweite\r\n");
    EXPECT_EQ(AsText(ReadFile(OwnFolder() / "Cardata.bin.~1")), kEarlierList);
    EXPECT_EQ(ReadFile(OwnFolder() / "Cardata.bin.~2"), ReadFile(first));
}

// Anything but a file in the own list's place stops the adoption with what it is, and is left
// for the player to move away; a pipe there must not hold the program up.
struct BlockedOwnList {
    const char* name;
    std::function<void(const fs::path&)> block;
    FileProblem problem;
};

void PrintTo(const BlockedOwnList& blocked, std::ostream* out) {
    *out << blocked.name;
}

class BlockedOwnListTest : public CarListAdoptionTest,
                           public ::testing::WithParamInterface<BlockedOwnList> {};

TEST_P(BlockedOwnListTest, IsRefusedWithWhatStandsThere) {
    fs::create_directories(OwnFolder());
    GetParam().block(OwnList());
    const CarListAdoption adoption = AdoptCarList(SystemDisk(), Offered(kGameList), OwnFolder());
    EXPECT_EQ(adoption.status, AdoptionStatus::OwnListBlocked);
    EXPECT_EQ(adoption.problem, GetParam().problem);
    EXPECT_EQ(DataFiles(), std::vector<std::string>{"Cardata.bin"});
}

const std::vector<BlockedOwnList> kBlockedOwnLists = {
    {"Folder", [](const fs::path& list) { fs::create_directory(list); }, FileProblem::Folder},
#ifndef _WIN32
    {"Pipe", [](const fs::path& list) { ASSERT_EQ(mkfifo(list.c_str(), 0600), 0); },
     FileProblem::NotRegular},
#endif
};

INSTANTIATE_TEST_SUITE_P(Holders, BlockedOwnListTest, ::testing::ValuesIn(kBlockedOwnLists),
                         [](const auto& info) { return std::string(info.param.name); });

// The editor with a list that knows none of the save game's cars: once the player adopts one
// that does, the list shows them at once, under the option chosen, and the frame is ready.
class AdoptionWhileEditing : public CarListAdoptionTest {
protected:
    // Writes a save game with two cars, keys 11 and 22, then chooses the filter and opens it. The
    // editor's list knows only key 99, so no row appears and the tuning frame is off. The two
    // assertions make sure of that starting point; if one fails, GoogleTest does not run the test
    // body.
    void SetUp() override {
        WriteFile(source / "Spiel01", SaveBuilder()
                                          .Record(1000, KeyBytes{0x11}, layout::kFilterMyCars, 1)
                                          .Record(2000, KeyBytes{0x22}, layout::kFilterMyCars, 2)
                                          .Bytes());
        editor.ChooseMyCars();
        editor.Open(source / "Spiel01", "Spiel01");
        ASSERT_TRUE(editor.session().Rows().empty());
        ASSERT_FALSE(editor.session().TuningFrameEnabled());
    }

    EditorDriver editor{CarTable({{"Fremd", KeyBytes{0x99}}})};
};

// Both keys of the save game are in the adopted list, so two rows appear without opening the file
// again. The filter chosen earlier stays, no row is selected, and saving stays off because
// adopting a list changes nothing in the save game.
TEST_F(AdoptionWhileEditing, TheLoadedSaveGameIsSearchedAgainWithTheAdoptedList) {
    editor.AdoptCarList(Offered("11 = Alpha\r\n22 = Beta\r\n"), OwnFolder());
    EXPECT_TRUE(editor.messages.shown.empty());
    ASSERT_EQ(editor.session().Rows().size(), 2u);
    EXPECT_EQ(editor.Cell(0, Column::Name), "Alpha");
    EXPECT_EQ(editor.Cell(1, Column::Name), "Beta");
    EXPECT_EQ(editor.session().filter, CarFilter::MyCars);
    EXPECT_EQ(editor.session().selectedRow, std::nullopt);
    EXPECT_TRUE(editor.session().TuningFrameEnabled());
    EXPECT_FALSE(editor.session().SaveEnabled());
}

class AdoptionWhileEditingBlocked : public AdoptionWhileEditing,
                                    public ::testing::WithParamInterface<FileInTheWay> {};

TEST_P(AdoptionWhileEditingBlocked, AFailedAdoptionKeepsTheListAndSaysSo) {
    WriteFile(OwnFolder(), "a file where the folder would be");
    editor.AdoptCarList(Offered("11 = Alpha\r\n"), GetParam().DataFolder(OwnFolder()));
    EXPECT_EQ(editor.messages.shown, std::vector<Message>{expected::kCarListNotAdopted});
    EXPECT_TRUE(editor.session().Rows().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, AdoptionWhileEditingBlocked, ::testing::ValuesIn(kFilesInTheWay),
                         [](const auto& info) { return std::string(info.param.name); });

// The text has no separator and so gives no entry. The player gets a different message than for a
// failed write, and the data folder is not even made.
TEST_F(AdoptionWhileEditing, AFileThatIsNoLongerACarListIsRefused) {
    editor.AdoptCarList(Offered("Hallo\r\n"), OwnFolder());
    EXPECT_EQ(editor.messages.shown, std::vector<Message>{expected::kNotACarList});
    EXPECT_FALSE(fs::exists(OwnFolder()));
}

}  // namespace
}  // namespace kolbenhub::test
