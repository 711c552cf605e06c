// Saves the file system cannot take as they are: a name too long for a backup beside it, the
// copy a save cut short left behind, and the permissions of a save game that only its player
// may read. Each is found out before anything is written, or taken over by what is written.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/expected_messages.h"
#include "support/file_bytes.h"
#include "support/save_game_on_disk.h"

namespace kolbenhub {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;

class WriteRefusalTest : public test::SaveGameOnDisk {
protected:
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            names.push_back(entry.path().filename().string());
        }
        std::ranges::sort(names);
        return names;
    }

    void ChangeAndSave() {
        editor.ChooseLevel(Engine, 4);
        editor.Save();
    }
};

TEST_F(WriteRefusalTest, NameTooLongForABackupBesideItIsRefusedBeforeAnyWrite) {
    // The longest name most file systems hold; its backup's would be longer.
    const fs::path longName = folder / std::string(255, 'S');
    original = TwoCars().Bytes();
    // Made in place, as the game makes it: no name fits beside it for a copy to be renamed.
    std::ofstream(longName, std::ios::binary)
        .write(reinterpret_cast<const char*>(original.data()),
               static_cast<std::streamsize>(original.size()));
    editor.Open(longName, "S");
    editor.ClickRow(0);
    ChangeAndSave();
    ASSERT_EQ(editor.messages.shown.size(), 1u);
    EXPECT_EQ(editor.messages.shown.front().title, "Fehler");
    EXPECT_NE(editor.messages.shown.front().text.find(
                  "Der Name ist zu lang, um eine Sicherungskopie daneben anzulegen."),
              std::string::npos)
        << editor.messages.shown.front().text;
    EXPECT_EQ(ReadFile(longName), original);
    EXPECT_EQ(Files(), std::vector<std::string>{longName.filename().string()});
}

TEST_F(WriteRefusalTest, CopyLeftByASaveCutShortIsRemovedByTheNext) {
    ASSERT_NO_FATAL_FAILURE(OpenAndClick());
    test::WriteFile(folder / "Spiel01.~tmp", "halb geschrieben");
    ChangeAndSave();
    EXPECT_EQ(editor.messages.shown, std::vector<Message>{test::expected::Saved(Backup(1))});
    EXPECT_EQ(Files(), (std::vector<std::string>{"Spiel01", "Spiel01.~1"}));
    EXPECT_EQ(ReadFile(Backup(1)), original);
}

#ifndef _WIN32
// A player who keeps the save game elsewhere and links to it from the game's folder: the file
// the link leads to gets the new content and its backup beside it, and the link stays a link.
TEST_F(WriteRefusalTest, SaveGameReachedThroughALinkIsWrittenWhereItLies) {
    const fs::path elsewhere = folder / "Ablage";
    fs::create_directory(elsewhere);
    original = TwoCars().Bytes();
    test::WriteFile(elsewhere / "Spiel01", original);
    fs::create_symlink(elsewhere / "Spiel01", path);
    editor.Open(path, "Spiel01");
    editor.ClickRow(0);
    ChangeAndSave();
    ASSERT_EQ(editor.messages.shown,
              std::vector<Message>{test::expected::Saved(elsewhere / "Spiel01.~1")});
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(ReadFile(elsewhere / "Spiel01.~1"), original);
    EXPECT_NE(ReadFile(elsewhere / "Spiel01"), original);
    EXPECT_EQ(Files(), (std::vector<std::string>{"Ablage", "Spiel01"}));
}

TEST_F(WriteRefusalTest, SaveGameAndBackupKeepTheSaveGamesPermissions) {
    ASSERT_NO_FATAL_FAILURE(OpenAndClick());
    constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(path, kOwnerOnly);
    ChangeAndSave();
    ASSERT_EQ(editor.messages.shown, std::vector<Message>{test::expected::Saved(Backup(1))});
    EXPECT_EQ(fs::status(path).permissions(), kOwnerOnly);
    EXPECT_EQ(fs::status(Backup(1)).permissions(), kOwnerOnly);
}
#endif

}  // namespace
}  // namespace kolbenhub
