// What a save asks of the disk, and in which order: the save game read once, the backup
// complete under its name before the new save game is even written, the new save game complete
// on the disk before it takes the old one's place, and the file read again right before that.
// A refused step anywhere leaves the save game as it was, and is never taken for a save.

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
#include "testkit/temp_folder.h"

namespace kolbenhub {
namespace {

namespace fs = std::filesystem;
using test::Call;
using test::DiskCall;

class SaveDiskCallsTest : public ::testing::Test {
protected:
    SaveDiskCallsTest() { test::WriteFile(save, original); }

    WriteOutcome Save() {
        const TuningBlock changes{layout::BlockOffset(1), {2, 2, 2, 2, 2, 2, 2}, 16};
        return WriteChanges(disk, save, original, changes, ChecksumUpkeep::Keep);
    }

    // The names in the folder besides the save game.
    std::vector<std::string> OtherFiles() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            if (entry.path() != save) {
                names.push_back(entry.path().filename().string());
            }
        }
        std::ranges::sort(names);
        return names;
    }

    const test::TempFolder folder;
    const fs::path save = folder / "Spielstand";
    const fs::path pending = folder / "Spielstand.~tmp";
    const fs::path backup = folder / "Spielstand.~1";
    const SaveBytes original = test::SaveBuilder()
                                   .Record(1000, test::NumberedKey(2), layout::kFilterCareerCars, 1)
                                   .Levels(1, {1, 1, 1, 1, 1, 1, 1})
                                   .Junkman(1, 0)
                                   .Bytes();
    test::FaultyDisk disk;
};

TEST_F(SaveDiskCallsTest, BackupThenNewFileEachWholeOnTheDiskBeforeItIsNamed) {
    ASSERT_EQ(Save().status, WriteStatus::Saved);
    const std::vector<DiskCall> written = {{Call::Create, pending},
                                           {Call::Write, pending},
                                           {Call::Sync, pending},
                                           {Call::Close, pending}};
    std::vector<DiskCall> expected = {{Call::Read, save}, {Call::CheckReplaceable, save}};
    expected.insert(expected.end(), written.begin(), written.end());
    expected.insert(expected.end(),
                    {{Call::RenameToFree, pending}, {Call::SyncFolder, folder.Path()}});
    expected.insert(expected.end(), written.begin(), written.end());
    expected.insert(
        expected.end(),
        {{Call::Read, save}, {Call::Replace, pending}, {Call::SyncFolder, folder.Path()}});
    EXPECT_EQ(disk.Calls(), expected);
    EXPECT_EQ(OtherFiles(), std::vector<std::string>{"Spielstand.~1"});
}

// A step that fails, the n-th of its kind on its file.
struct FailingCase {
    std::string name;
    Call call;
    std::string file;  // in the folder; empty for the folder itself
    std::size_t occurrence;
    WriteStatus status;
    bool backupKept;
};

void PrintTo(const FailingCase& c, std::ostream* out) {
    *out << c.name;
}

class FailingCallTest : public SaveDiskCallsTest,
                        public ::testing::WithParamInterface<FailingCase> {};

TEST_P(FailingCallTest, LeavesTheSaveGameAsItWasAndNoPartialFile) {
    const FailingCase& c = GetParam();
    disk.failingCall = DiskCall{c.call, c.file.empty() ? folder.Path() : folder / c.file};
    disk.failingOccurrence = c.occurrence;
    disk.failure = FileProblem::DiskFull;
    const WriteOutcome outcome = Save();

    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.problem, FileProblem::DiskFull);
    const bool beforeTheBackup = c.status == WriteStatus::Unreadable && !c.backupKept;
    EXPECT_EQ(outcome.backup, beforeTheBackup ? fs::path() : backup);
    EXPECT_EQ(test::ReadFile(save), original);
    if (c.backupKept) {
        EXPECT_EQ(OtherFiles(), std::vector<std::string>{"Spielstand.~1"});
        EXPECT_EQ(test::ReadFile(backup), original);
    } else {
        EXPECT_EQ(OtherFiles(), std::vector<std::string>{});
    }
}

// The backup's steps, then the new file's, each written under the temporary name first.
INSTANTIATE_TEST_SUITE_P(
    Steps, FailingCallTest,
    ::testing::Values(
        FailingCase{"ReadSaveGame", Call::Read, "Spielstand", 0, WriteStatus::Unreadable, false},
        FailingCase{"CreateBackup", Call::Create, "Spielstand.~tmp", 0, WriteStatus::BackupFailed,
                    false},
        FailingCase{"WriteBackup", Call::Write, "Spielstand.~tmp", 0, WriteStatus::BackupFailed,
                    false},
        FailingCase{"SyncBackup", Call::Sync, "Spielstand.~tmp", 0, WriteStatus::BackupFailed,
                    false},
        FailingCase{"CloseBackup", Call::Close, "Spielstand.~tmp", 0, WriteStatus::BackupFailed,
                    false},
        FailingCase{"NameBackup", Call::RenameToFree, "Spielstand.~tmp", 0,
                    WriteStatus::BackupFailed, false},
        FailingCase{"SyncBackupsName", Call::SyncFolder, "", 0, WriteStatus::BackupFailed, true},
        FailingCase{"CreateNewFile", Call::Create, "Spielstand.~tmp", 1, WriteStatus::WriteFailed,
                    true},
        FailingCase{"WriteNewFile", Call::Write, "Spielstand.~tmp", 1, WriteStatus::WriteFailed,
                    true},
        FailingCase{"SyncNewFile", Call::Sync, "Spielstand.~tmp", 1, WriteStatus::WriteFailed,
                    true},
        FailingCase{"CloseNewFile", Call::Close, "Spielstand.~tmp", 1, WriteStatus::WriteFailed,
                    true},
        FailingCase{"ReadAgain", Call::Read, "Spielstand", 1, WriteStatus::Unreadable, true},
        FailingCase{"PutInPlace", Call::Replace, "Spielstand.~tmp", 0, WriteStatus::WriteFailed,
                    true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolbenhub
