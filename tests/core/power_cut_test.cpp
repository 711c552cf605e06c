// A power cut at any step of any write: saving changes with and without correcting the
// checksums, correcting them alone, and adopting a car list. Whenever the power fails, the save
// game is the original or the result or has a complete backup beside it, and the player's own
// car list is the earlier one or the new one, whole.

#include "support/power_cut.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "format/checksum_files.h"
#include "format/save_layout.h"
#include "support/car_tables.h"
#include "support/editor.h"
#include "support/file_bytes.h"
#include "support/save_builder.h"
#include "testkit/temp_folder.h"

namespace kolbenhub {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;
using test::FolderFiles;

class PowerCut : public ::testing::Test {
protected:
    // Writes the save game, then lets `write` change it through the recording disk.
    template <typename Write>
    void ExpectSaveGameSurvivesEveryCut(const SaveBytes& original, Write write) {
        const fs::path path = folder / "Spiel01";
        test::WriteFile(path, original);
        const FolderFiles before = test::FilesIn(folder.Path());
        write(path);
        const FileBytes result = test::ReadFile(path);
        ASSERT_NE(result, original) << "the write changed nothing";
        const std::vector<test::RecordedCall> calls = disk.Recorded();
        test::ForEveryPowerCut(
            before, calls, folder.Path(), [&](const FolderFiles& state, bool done) {
                test::ExpectSaveGameSurvives(state, "Spiel01", original, result, done);
            });
    }

    // The player changes the first car's engine and saves.
    void SaveAChange(const fs::path& path) {
        test::EditorDriver editor(test::NumberedCars(3), disk);
        editor.Open(path, "Spiel01");
        editor.ClickRow(0);
        editor.ChooseLevel(Engine, 3);
        editor.Save();
        ASSERT_EQ(editor.messages.shown.size(), 1u);
        ASSERT_EQ(editor.messages.shown.front().title, "Gespeichert");
    }

    static test::SaveBuilder OneCar() {
        return test::SaveBuilder()
            .Record(1000, test::NumberedKey(2), layout::kFilterCareerCars, 1)
            .Levels(1, {1, 1, 1, 1, 1, 1, 1})
            .Junkman(1, 0);
    }

    const test::TempFolder folder;
    test::RecordingDisk disk;
};

TEST_F(PowerCut, WhileSavingAndCorrectingTheChecksums) {
    ExpectSaveGameSurvivesEveryCut(OneCar().WithChecksums().Bytes(),
                                   [this](const fs::path& path) { SaveAChange(path); });
}

TEST_F(PowerCut, WhileSavingWithoutTheChecksums) {
    ExpectSaveGameSurvivesEveryCut(OneCar().Bytes(),
                                   [this](const fs::path& path) { SaveAChange(path); });
}

TEST_F(PowerCut, WhileCorrectingTheChecksums) {
    const SaveBytes stale = OneCar().WithChecksums().Levels(1, {2, 2, 2, 2, 2, 2, 2}).Bytes();
    ExpectSaveGameSurvivesEveryCut(stale, [this](const fs::path& path) {
        ASSERT_EQ(FixChecksums(disk, path).status, ChecksumFix::Corrected);
    });
}

// What the data folder holds when the player drops a car list onto the window and says yes.
struct OwnFolderBefore {
    const char* name;
    bool there;  // with the folders above it
    std::optional<std::string> earlierList;
    std::optional<std::string> staleCopy;  // the copy an adoption cut short left behind
};

void PrintTo(const OwnFolderBefore& before, std::ostream* out) {
    *out << before.name;
}

class PowerCutWhileAdopting : public PowerCut,
                              public ::testing::WithParamInterface<OwnFolderBefore> {
protected:
    void SetUp() override {
        if (GetParam().there) {
            fs::create_directories(own);
        }
        if (GetParam().earlierList) {
            test::WriteFile(own / "Cardata.bin", *GetParam().earlierList);
            earlier = test::ReadFile(own / "Cardata.bin");
        }
        if (GetParam().staleCopy) {
            test::WriteFile(own / "Cardata.bin.tmp", *GetParam().staleCopy);
        }
        test::WriteFile(offered, std::string("22 = Alpha\r\n33 = Beta\r\n"));
    }

    const fs::path own = folder / "data" / "own";
    const fs::path offered = folder / "Liste.bin";
    std::optional<FileBytes> earlier;
};

TEST_P(PowerCutWhileAdopting, LeavesTheEarlierListOrTheNewOneWhole) {
    const FolderFiles before = test::FilesIn(own);
    test::EditorDriver editor(test::NumberedCars(3), disk);
    editor.AdoptCarList(offered, own);
    ASSERT_EQ(editor.messages.shown, std::vector<Message>{});
    const FileBytes adopted = test::ReadFile(offered);
    const std::vector<test::RecordedCall> calls = disk.Recorded();
    test::ForEveryPowerCut(before, calls, own, [&](const FolderFiles& state, bool done) {
        test::ExpectCarListSurvives(state, earlier, adopted, done);
    });
}

INSTANTIATE_TEST_SUITE_P(
    OwnList, PowerCutWhileAdopting,
    ::testing::Values(OwnFolderBefore{"IntoFoldersNotMadeYet", false, std::nullopt, std::nullopt},
                      OwnFolderBefore{"AsTheFirst", true, std::nullopt, std::nullopt},
                      OwnFolderBefore{"OverAnEarlierList", true, "11 = Vorher\r\n", std::nullopt},
                      OwnFolderBefore{"OverACopyACutLeft", true, "11 = Vorher\r\n", "44 = Hal"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolbenhub
