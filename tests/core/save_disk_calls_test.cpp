// What a save asks of the disk, and in which order: the backup and its name are on the disk
// before the save game is even opened, a refused step of the backup stops the save with the
// save game untouched, and a refused step on the save game itself is never taken for a save.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "format/save_layout.h"
#include "format/save_writer.h"
#include "support/car_tables.h"
#include "support/faulty_disk.h"
#include "support/file_bytes.h"
#include "support/save_builder.h"
#include "support/temp_folder.h"

namespace kolbenhub {
namespace {

namespace fs = std::filesystem;
using test::DiskCall;

class SaveDiskCallsTest : public ::testing::Test {
protected:
    SaveDiskCallsTest() { test::WriteFile(save, original); }

    WriteOutcome Save() {
        const TuningBlock changes{layout::BlockOffset(1), {2, 2, 2, 2, 2, 2, 2}, 16};
        return WriteChanges(disk, save, original, changes, ChecksumUpkeep::Keep);
    }

    // The calls with each run of equal ones counted once: how many writes a file takes is the
    // writer's own business, which file is touched when is not.
    std::vector<DiskCall> CallsInOrder() const {
        std::vector<DiskCall> calls = disk.Calls();
        calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
        return calls;
    }

    bool SaveGameWasOpened() const {
        return std::ranges::any_of(disk.Calls(),
                                   [this](const DiskCall& call) { return call.path == save; });
    }

    const test::TempFolder folder;
    const fs::path save = folder / "Spielstand";
    const fs::path backup = folder / "Spielstand.~1";
    const SaveBytes original = test::SaveBuilder()
                                   .Record(1000, test::NumberedKey(2), layout::kFilterCareerCars, 1)
                                   .Levels(1, {1, 1, 1, 1, 1, 1, 1})
                                   .Junkman(1, 0)
                                   .Bytes();
    test::FaultyDisk disk;
};

TEST_F(SaveDiskCallsTest, BackupAndItsNameReachTheDiskBeforeTheSaveGameIsOpened) {
    ASSERT_EQ(Save().status, WriteStatus::Saved);
    EXPECT_EQ(CallsInOrder(), (std::vector<DiskCall>{{"create", backup},
                                                     {"write", backup},
                                                     {"sync", backup},
                                                     {"close", backup},
                                                     {"sync folder", folder.Path()},
                                                     {"open", save},
                                                     {"write", save},
                                                     {"sync", save},
                                                     {"close", save}}));
}

enum class Target { Backup, Folder, SaveGame };

struct FailingCase {
    std::string name;
    std::string call;
    Target target;
};

void PrintTo(const FailingCase& c, std::ostream* out) {
    *out << c.name;
}

class FailingCallTest : public SaveDiskCallsTest,
                        public ::testing::WithParamInterface<FailingCase> {
protected:
    fs::path PathOf(Target target) const {
        switch (target) {
            case Target::Backup:
                return backup;
            case Target::Folder:
                return folder.Path();
            case Target::SaveGame:
                return save;
        }
        return {};
    }
};

// Until the backup and its name are on the disk, nothing may happen to the save game, and an
// incomplete backup is no backup.
class FailingBackupTest : public FailingCallTest {};

TEST_P(FailingBackupTest, StopsTheSaveWithNoBackupLeftAndTheSaveGameUntouched) {
    disk.failingCall = DiskCall{GetParam().call, PathOf(GetParam().target)};
    const WriteOutcome outcome = Save();

    EXPECT_EQ(outcome.status, WriteStatus::BackupFailed);
    EXPECT_EQ(outcome.backup, backup);
    EXPECT_FALSE(fs::exists(fs::symlink_status(backup)));
    EXPECT_FALSE(SaveGameWasOpened());
    EXPECT_EQ(test::ReadFile(save), original);
}

INSTANTIATE_TEST_SUITE_P(Steps, FailingBackupTest,
                         ::testing::Values(FailingCase{"Create", "create", Target::Backup},
                                           FailingCase{"Write", "write", Target::Backup},
                                           FailingCase{"Sync", "sync", Target::Backup},
                                           FailingCase{"Close", "close", Target::Backup},
                                           FailingCase{"SyncFolder", "sync folder",
                                                       Target::Folder}),
                         [](const auto& info) { return info.param.name; });

// Once the save game is touched, any refused step, its sync to the disk as much as its writes,
// leaves bytes that may not be on the disk: the player must hear of it and of the backup.
class FailingSaveGameTest : public FailingCallTest {};

TEST_P(FailingSaveGameTest, IsAFailedSaveWithTheBackupComplete) {
    disk.failingCall = DiskCall{GetParam().call, PathOf(GetParam().target)};
    const WriteOutcome outcome = Save();

    EXPECT_EQ(outcome.status, WriteStatus::WriteFailed);
    EXPECT_EQ(outcome.backup, backup);
    EXPECT_EQ(test::ReadFile(backup), original);
}

INSTANTIATE_TEST_SUITE_P(Steps, FailingSaveGameTest,
                         ::testing::Values(FailingCase{"Open", "open", Target::SaveGame},
                                           FailingCase{"Write", "write", Target::SaveGame},
                                           FailingCase{"Sync", "sync", Target::SaveGame},
                                           FailingCase{"Close", "close", Target::SaveGame}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolbenhub
