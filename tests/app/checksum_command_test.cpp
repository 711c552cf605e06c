// The command line's checksum correction on a disk that fails, which a run of the program
// cannot arrange.

#include "app/checksum_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "support/expected_messages.h"
#include "support/file_bytes.h"
#include "support/save_game_on_disk.h"

namespace kolbenhub {
namespace {

using test::ReadFile;

class ChecksumCommandTest : public test::SaveGameOnDisk {};

TEST_F(ChecksumCommandTest, CommandLineCorrectionThatFailsToWriteNamesTheCompleteBackup) {
    SaveBytes wrong = TwoCars().WithChecksums().Bytes();
    wrong[28197] = 3;
    test::WriteFile(path, wrong);
    disk.failingWrite = 1;  // the new save game's, after the backup
    const std::vector<std::filesystem::path> saves = {path};

    const CommandReport report = RunChecksumCommand(ChecksumCommand::Fix, saves, disk);

    EXPECT_EQ(report.exitStatus, kExitTrouble);
    EXPECT_EQ(report.output, "");
    EXPECT_EQ(report.errors,
              test::expected::PathText(path) +
                  ": Die Prüfsummen konnten nicht geschrieben werden. Die Datei konnte wegen "
                  "eines Ein-/Ausgabefehlers nicht geschrieben werden. Die Datei ist "
                  "unverändert; die vorherige Version "
                  "liegt außerdem unter dem Namen: " +
                  test::expected::PathText(Backup(1)) + "\n");
    EXPECT_EQ(ReadFile(Backup(1)), wrong);
    EXPECT_EQ(ReadFile(path), wrong);
}

}  // namespace
}  // namespace kolbenhub
