// Windows only: save games and backups with the attributes players' files have. A hidden or
// system file is still a file for the editor, and a backup name held by one is taken.

#include "support/windows_attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/expected_messages.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "support/save_game_on_disk.h"

namespace kolbenhub {
namespace {

using test::LoadedBytes;

using test::kHidden;
using test::kReadOnly;
using test::kSystem;
using test::ReadFile;

// Marks a save game or an old backup as hidden, read-only or system and checks that the editor
// still opens it, saves over it or leaves its name alone. The marking follows the writing of the
// file, because Windows refuses to open a read-only file for writing. The fixtures for saving and
// for backups take over the parameter of the one for opening; the table for saving leaves out
// read-only, since such a file cannot be written.
struct AttributeCase {
    std::string name;
    unsigned long attributes;
};

std::string CaseName(const ::testing::TestParamInfo<AttributeCase>& info) {
    return info.param.name;
}

// Shared by the tests that do not write to the file once it is marked, so read-only can be
// included.
const auto kEveryAttribute = ::testing::Values(
    AttributeCase{"Hidden", kHidden}, AttributeCase{"ReadOnly", kReadOnly},
    AttributeCase{"System", kSystem}, AttributeCase{"All", kHidden | kReadOnly | kSystem});

// Gives the file the attributes and makes sure that Windows kept them.
void Mark(const std::filesystem::path& file, unsigned long attributes) {
    test::AddFileAttributes(file, attributes);
    // Masked, because Windows may set other attributes of its own, such as archive. A fatal
    // failure leaves only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(test::FileAttributes(file) & attributes, attributes);
}

class AttributedSaveGameTest : public test::SaveGameOnDisk,
                               public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(AttributedSaveGameTest, Opens) {
    // Written here and not through OpenAndClick, since the marking has to fall between writing and
    // opening.
    original = TwoCars().Bytes();
    test::WriteFile(path, original);
    ASSERT_NO_FATAL_FAILURE(Mark(path, GetParam().attributes));
    editor.Open(path, "Spiel01");
    EXPECT_EQ(editor.session().FileName(), "Spiel01");
    EXPECT_EQ(editor.session().Rows().size(), 2u);
    EXPECT_TRUE(editor.messages.shown.empty());
    EXPECT_EQ(LoadedBytes(editor.session()), original);
}

INSTANTIATE_TEST_SUITE_P(Attributes, AttributedSaveGameTest, kEveryAttribute, CaseName);

// Attributes that do not forbid writing: the save goes through and the file keeps them.
class WritableAttributedSaveGameTest : public AttributedSaveGameTest {};

TEST_P(WritableAttributedSaveGameTest, Saves) {
    ASSERT_NO_FATAL_FAILURE(OpenAndClick());
    // Marked only after loading, so the attributes meet nothing but the save.
    ASSERT_NO_FATAL_FAILURE(Mark(path, GetParam().attributes));
    editor.ChooseLevel(Engine, 4);
    editor.Save();
    EXPECT_EQ(editor.messages.shown, std::vector<Message>{test::expected::Saved(Backup(1))});
    // The Engine level is the one byte that changes.
    EXPECT_EQ(test::DifferingOffsets(ReadFile(path), original).size(), 1u);
    EXPECT_EQ(ReadFile(Backup(1)), original);
    EXPECT_EQ(test::FileAttributes(path) & GetParam().attributes, GetParam().attributes);
}

INSTANTIATE_TEST_SUITE_P(Attributes, WritableAttributedSaveGameTest,
                         ::testing::Values(AttributeCase{"Hidden", kHidden},
                                           AttributeCase{"System", kSystem},
                                           AttributeCase{"HiddenSystem", kHidden | kSystem}),
                         CaseName);

class AttributedBackupTest : public AttributedSaveGameTest {};

TEST_P(AttributedBackupTest, HoldsItsNameSoTheNextNumberIsTaken) {
    const std::string old = "alte Sicherung";
    test::WriteFile(Backup(1), old);
    ASSERT_NO_FATAL_FAILURE(Mark(Backup(1), GetParam().attributes));
    ASSERT_NO_FATAL_FAILURE(OpenAndClick());
    editor.Save();
    // Number 1 is taken whatever its attributes; a look-up that overlooked hidden files would try
    // to use it again.
    EXPECT_EQ(editor.messages.shown, std::vector<Message>{test::expected::Saved(Backup(2))});
    EXPECT_EQ(ReadFile(Backup(2)), original);
    const std::vector<std::uint8_t> kept = ReadFile(Backup(1));
    EXPECT_EQ(std::string(kept.begin(), kept.end()), old);
    EXPECT_EQ(test::FileAttributes(Backup(1)) & GetParam().attributes, GetParam().attributes);
}

INSTANTIATE_TEST_SUITE_P(Attributes, AttributedBackupTest, kEveryAttribute, CaseName);

}  // namespace
}  // namespace kolbenhub
