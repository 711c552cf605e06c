// The name of the backup each save makes: the first free ".~" number, never overwriting one.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/expected_messages.h"
#include "support/file_bytes.h"
#include "support/file_protection.h"
#include "support/printers.h"
#include "support/save_game_on_disk.h"

namespace kolbenhub {
namespace {

// Puts backups with chosen numbers beside a save game, saves once through the editor and checks
// which number the new backup took. Every case goes through the same test body: the files are
// written, some are made read-only, then the save game is opened and saved. Afterwards the
// message, the new backup's bytes, the older backups and the number of files in the folder must
// all agree.
struct BackupCase {
    std::string name;
    std::vector<int> present;
    std::vector<int> readOnly;  // among those present
    int expected;
};

class BackupNameTest : public test::SaveGameOnDisk,
                       public ::testing::WithParamInterface<BackupCase> {
protected:
    // The number is part of the text, so a backup overwritten by another one's content is noticed.
    static std::string OldContent(int number) { return "alte Sicherung " + std::to_string(number); }
};

TEST_P(BackupNameTest, TakesTheFirstFreeNumber) {
    const BackupCase& c = GetParam();
    for (const int number : c.present) {
        test::WriteFile(Backup(number), OldContent(number));
    }
    for (const int number : c.readOnly) {
        test::MakeReadOnly(Backup(number));
    }
    // A failed ASSERT inside OpenAndClick only leaves that function; this wrapper ends the test as
    // well, so nothing is saved after a failed start.
    ASSERT_NO_FATAL_FAILURE(OpenAndClick());
    editor.Save();

    EXPECT_EQ(editor.messages.shown,
              std::vector<Message>{test::expected::Saved(Backup(c.expected))});
    EXPECT_EQ(test::ReadFile(Backup(c.expected)), original);
    for (const int number : c.present) {
        const std::vector<std::uint8_t> content = test::ReadFile(Backup(number));
        EXPECT_EQ(std::string(content.begin(), content.end()), OldContent(number));
    }
    // Counts whatever lies in the folder, so a leftover file fails too: with 1, 2, 3 and 5
    // present, 4 + 2 = 6 entries are expected.
    const auto backups = std::distance(std::filesystem::directory_iterator(folder.Path()), {});
    EXPECT_EQ(backups, static_cast<long>(c.present.size()) + 2);  // the save game and one more
}

// Gaps are filled: with only 2 present the answer is 1, and with 1, 2, 3 and 5 it is 4, not 6.
INSTANTIATE_TEST_SUITE_P(Names, BackupNameTest,
                         ::testing::Values(BackupCase{"NoneYet", {}, {}, 1},
                                           BackupCase{"OneAndTwoPresent", {1, 2}, {}, 3},
                                           BackupCase{"OnlyTwoPresent", {2}, {}, 1},
                                           BackupCase{"ReadOnlyOneIsTaken", {1}, {1}, 2},
                                           BackupCase{"GapAfterThree", {1, 2, 3, 5}, {}, 4}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolbenhub
