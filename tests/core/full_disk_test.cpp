// Saving onto a disk that runs full: while the backup is written, nothing is left but the
// untouched save game; while the eight bytes are written, the backup is whole, the save game
// keeps at most the eight bytes, and the player is told where the backup is.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "format/categories.h"
#include "format/save_layout.h"
#include "format/save_writer.h"
#include "support/file_bytes.h"
#include "support/small_disk.h"
#include "testkit/temp_folder.h"
#include "texts/texts.h"

namespace kolbenhub {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPage = 4096;
constexpr std::size_t kDiskSize = 64 * kPage;
// What the backup takes: the save game's bytes, rounded up to whole pages.
constexpr std::size_t kBackupPages = (layout::kSaveSize + kPage - 1) / kPage;

class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!disk.Mounted()) {
            GTEST_SKIP() << "mounting a small disk needs an administrator";
        }
        // A save game whose pages are not on the disk yet, so that writing into it needs space.
        test::WriteFile(save, std::string_view{});
        fs::resize_file(save, layout::kSaveSize);
    }

    // Fills the disk up to the given number of free pages.
    void LeaveFree(std::size_t pages) {
        test::WriteFile(folder / "Füller", std::string(kDiskSize - pages * kPage, '\0'));
    }

    test::TempFolder folder;
    test::SmallDisk disk{folder.Path(), kDiskSize};
    const fs::path save = folder / "Spielstand";
    const std::vector<std::uint8_t> zeros = std::vector<std::uint8_t>(layout::kSaveSize, 0);
    const TuningBlock bytes{layout::BlockOffset(1), {1, 2, 3, 3, 2, 1, 1}, 127};
};

TEST_F(FullDiskTest, BackupThatRunsOutOfSpaceIsRemovedAndNothingWritten) {
    LeaveFree(kBackupPages - 1);
    const WriteOutcome outcome =
        WriteChanges(SystemDisk(), save, zeros, bytes, ChecksumUpkeep::Keep);

    EXPECT_EQ(outcome.status, WriteStatus::BackupFailed);
    EXPECT_EQ(outcome.problem, FileProblem::DiskFull);
    EXPECT_EQ(outcome.backup, folder / "Spielstand.~1");
    EXPECT_FALSE(fs::exists(outcome.backup));
    EXPECT_FALSE(fs::exists(folder / "Spielstand.~tmp"));
    EXPECT_EQ(test::ReadFile(save), zeros);
}

// Room for the backup, not for the new save game beside it: the save game stays as it was,
// and the player reads that the disk is full.
TEST_F(FullDiskTest, NewSaveGameThatRunsOutOfSpaceLeavesTheOldOneAndTheBackupWhole) {
    LeaveFree(kBackupPages);
    const WriteOutcome outcome =
        WriteChanges(SystemDisk(), save, zeros, bytes, ChecksumUpkeep::Keep);

    ASSERT_EQ(outcome.status, WriteStatus::WriteFailed);
    EXPECT_EQ(outcome.problem, FileProblem::DiskFull);
    EXPECT_EQ(outcome.backup, folder / "Spielstand.~1");
    EXPECT_EQ(test::ReadFile(outcome.backup), zeros);
    EXPECT_EQ(test::ReadFile(save), zeros);
    EXPECT_FALSE(fs::exists(folder / "Spielstand.~tmp"));
    const Message message = messages::WriteFailed(outcome.backup, outcome.problem);
    EXPECT_EQ(message.title, "Fehler");
    EXPECT_NE(message.text.find("kein Platz mehr frei"), std::string::npos);
    EXPECT_NE(message.text.find(DisplayPath(outcome.backup)), std::string::npos);
}

}  // namespace
}  // namespace kolbenhub
