// Saving when the file on disk is no longer what was loaded, or cannot be backed up or
// written: the player is told, nothing is lost, and no success is reported.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/car_tables.h"
#include "support/expected_messages.h"
#include "support/file_bytes.h"
#include "support/file_protection.h"
#include "support/printers.h"
#include "support/save_game_on_disk.h"

namespace kolbenhub {
namespace {

using test::LoadedBytes;

namespace fs = std::filesystem;
using test::ReadFile;

class SaveFaultTest : public test::SaveGameOnDisk {
protected:
    void SetUp() override {
        // If opening fails, the macro leaves SetUp and GoogleTest skips the test body; otherwise a
        // level would be chosen with no car selected.
        ASSERT_NO_FATAL_FAILURE(OpenAndClick());
        // The Engine cell of the loaded file reads 1, so level 4 is a real change that a save
        // going through by mistake would leave in the file.
        editor.ChooseLevel(Engine, 4);
    }

    // Another program at work once the save game has been replaced, before the editor reads it
    // again.
    void AfterTheSaveGameIsReplaced(std::function<void()> work) {
        disk.beforeCall = [this, work](std::size_t, const test::DiskCall& call) {
            if (call.call == test::Call::SyncFolder &&
                std::ranges::any_of(disk.Calls(), [](const test::DiskCall& earlier) {
                    return earlier.call == test::Call::Replace;
                })) {
                work();
            }
        };
    }

    // Counts entries of every kind directly in the folder, directories included, but not what lies
    // inside them.
    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator{}));
    }
};

TEST_F(SaveFaultTest, SaveGameRemovedMeanwhile) {
    fs::remove(path);
    editor.Save();
    EXPECT_EQ(editor.messages.shown, std::vector<Message>{test::expected::kSaveTargetMissing});
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(FilesInFolder(), 0u);
    EXPECT_FALSE(editor.session().SaveEnabled());
}

TEST_F(SaveFaultTest, SaveGameReplacedByAFileOfAnotherLength) {
    test::WriteFile(path, "kein Spielstand");
    editor.Save();
    // A different length has its own message; a file of equal length with other bytes gives
    // kSaveTargetChangedSinceLoading.
    EXPECT_EQ(editor.messages.shown, std::vector<Message>{test::expected::kSaveTargetChanged});
    const std::vector<std::uint8_t> content = ReadFile(path);
    EXPECT_EQ(std::string(content.begin(), content.end()), "kein Spielstand");
    EXPECT_EQ(FilesInFolder(), 1u);
}

// Whatever holds the next backup's name, the save passes it over and leaves it as it was.
TEST_F(SaveFaultTest, FolderInPlaceOfTheBackupIsPassedOver) {
    fs::create_directory(Backup(1));
    editor.Save();
    EXPECT_EQ(editor.messages.shown, std::vector<Message>{test::expected::Saved(Backup(2))});
    EXPECT_EQ(ReadFile(Backup(2)), original);
    EXPECT_TRUE(fs::is_directory(Backup(1)));
    EXPECT_TRUE(fs::is_empty(Backup(1)));
    EXPECT_EQ(FilesInFolder(), 3u);
}

// Found out before anything is written: no backup is made, however often the player tries.
TEST_F(SaveFaultTest, WriteProtectedSaveGameIsRefusedBeforeItsBackup) {
    const test::WriteProtection protection(path);
    if (!protection.Holds()) {
        GTEST_SKIP() << "the system lets this user write the file whatever it is marked";
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        editor.ClickRow(0);
        editor.ChooseLevel(Engine, 4);
        editor.messages.shown.clear();
        editor.Save();
        EXPECT_EQ(editor.messages.shown,
                  std::vector<Message>{test::expected::kSaveTargetWriteProtected});
    }
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(FilesInFolder(), 1u);
    EXPECT_FALSE(editor.session().SaveEnabled());
}

struct ChangedCase {
    std::string name;
    // Must keep the length, since a file of another length is refused with a different message.
    void (*change)(SaveBytes& save);
    // What the reloaded list then shows for the selected car, the first row.
    std::string dataSet;
    std::string motor;
};

class ChangedSinceLoadingTest : public SaveFaultTest,
                                public ::testing::WithParamInterface<ChangedCase> {};

// The game saved meanwhile: the place of the eight bytes was found in the file as it was, and
// may now belong to another car.
TEST_P(ChangedSinceLoadingTest, WritesNothingAndLoadsTheSaveGameAgain) {
    SaveBytes changed = original;
    GetParam().change(changed);
    test::WriteFile(path, changed);
    editor.Save();
    EXPECT_EQ(editor.messages.shown,
              std::vector<Message>{test::expected::kSaveTargetChangedSinceLoading});
    EXPECT_EQ(ReadFile(path), changed);
    EXPECT_EQ(FilesInFolder(), 1u);
    EXPECT_EQ(LoadedBytes(editor.session()), changed);
    ASSERT_EQ(editor.session().Rows().size(), 2u);
    EXPECT_EQ(editor.Cell(0, Column::DataSet), GetParam().dataSet);
    EXPECT_EQ(editor.Cell(0, LevelColumn(Engine)), GetParam().motor);
    EXPECT_FALSE(editor.session().selectedRow.has_value());
    EXPECT_FALSE(editor.session().SaveEnabled());
    EXPECT_EQ(editor.session().FileName(), "Spiel01");
}

constexpr std::size_t kDataSetOfFirstCar = 1000 + layout::kDataSetDistance - 1;  // file offset

// Each change must give the byte a value it does not already have, or the file would equal the
// loaded one. The first six leave the row at data set 1 and Engine level 1. The seventh writes 3
// into the level byte, so the row shows 3 and not the chosen 4. The last points the car to data
// set 3, whose Engine level is 0.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedSinceLoadingTest,
    ::testing::Values(
        // The header (0x00 to 0x1B) and block A (0x1C to 0x23), at their edges.
        ChangedCase{"FirstHeaderByte", [](SaveBytes& save) { save[0x00] = 0x5A; }, "1", "1"},
        ChangedCase{"LastHeaderByte", [](SaveBytes& save) { save[0x1B] = 0x5A; }, "1", "1"},
        ChangedCase{"FirstBlockAByte", [](SaveBytes& save) { save[0x1C] = 0x5A; }, "1", "1"},
        ChangedCase{"LastBlockAByte", [](SaveBytes& save) { save[0x23] = 0x5A; }, "1", "1"},
        ChangedCase{"AnotherByte", [](SaveBytes& save) { save[100] = 0x5A; }, "1", "1"},
        ChangedCase{"LastByte", [](SaveBytes& save) { save.back() = 0x01; }, "1", "1"},
        ChangedCase{"LevelOfTheSelectedCar",
                    [](SaveBytes& save) {
                        save[layout::BlockOffset(1) + kCategories[Engine].levelOffset] = 3;
                    },
                    "1", "3"},
        ChangedCase{"DataSetOfTheSelectedCarMoved",
                    [](SaveBytes& save) { save[kDataSetOfFirstCar] = 3; }, "3", "0"}),
    [](const auto& info) { return info.param.name; });

TEST_F(SaveFaultTest, TheNextClickSavesWhatTheReloadedListShows) {
    SaveBytes changed = original;
    changed[kDataSetOfFirstCar] = 3;
    test::WriteFile(path, changed);
    editor.Save();
    editor.ClickRow(0);
    editor.ChooseLevel(Engine, 4);
    editor.Save();
    // The refused first save left its message in the list, hence the look at the last one; it made
    // no backup, so the number is still 1.
    EXPECT_EQ(editor.messages.shown.back(), test::expected::Saved(Backup(1)));
    SaveBytes expected = changed;
    // The level belongs in the block of data set 3, where the reloaded car points; using the place
    // found on the first load would change data set 1.
    expected[layout::BlockOffset(3) + kCategories[Engine].levelOffset] = 4;
    EXPECT_EQ(test::DifferingOffsets(ReadFile(path), expected), std::vector<std::size_t>{});
}

// Another program changes the save game right after it was written; the reload must not
// pretend that a save game is loaded.
TEST_F(SaveFaultTest, SaveGameRemovedBeforeTheReload) {
    AfterTheSaveGameIsReplaced([&] { fs::remove(path); });
    editor.Save();
    EXPECT_EQ(editor.messages.shown, (std::vector<Message>{test::expected::Saved(Backup(1)),
                                                           test::expected::kSaveGameMissing}));
    EXPECT_TRUE(editor.session().ListsNoSaveGame());
    EXPECT_EQ(editor.session().Loaded(), nullptr);
    EXPECT_FALSE(editor.session().SaveEnabled());
}

// The saved car's row is gone; the placeholder row must not be marked in its place.
TEST_F(SaveFaultTest, RefusedReloadMarksNoRow) {
    AfterTheSaveGameIsReplaced([&] { fs::remove(path); });
    editor.Save();
    ASSERT_TRUE(editor.session().ListsNoSaveGame());
    EXPECT_FALSE(editor.session().selectedRow.has_value());
}

TEST_F(SaveFaultTest, SearchFailureOnTheReloadLeavesNoSaveGameLoaded) {
    AfterTheSaveGameIsReplaced([&] {
        SaveBytes changed = ReadFile(path);
        const test::SaveBuilder nearTheEnd =
            test::SaveBuilder().Pattern(63582, test::NumberedKey(2), layout::kFilterCareerCars);
        std::copy(nearTheEnd.Bytes().end() - 20, nearTheEnd.Bytes().end(), changed.end() - 20);
        test::WriteFile(path, changed);
    });
    editor.Save();
    EXPECT_EQ(editor.messages.shown, (std::vector<Message>{test::expected::Saved(Backup(1)),
                                                           test::expected::kRecordBeyondEnd}));
    EXPECT_EQ(editor.session().FileName(), "Spiel01");
    EXPECT_TRUE(editor.session().ListsNoSaveGame());
    EXPECT_EQ(editor.session().Loaded(), nullptr);
    EXPECT_FALSE(editor.session().SaveEnabled());
}

}  // namespace
}  // namespace kolbenhub
