// Another program writing the save game while the editor saves it: at every step of the save,
// what the other program wrote is never undone, no backup holds anything but a whole version,
// and no success is reported for a save that did not happen. Two editors saving the same file
// take turns, so that the second one sees what the first one wrote.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <future>
#include <ostream>
#include <string>
#include <vector>

#include "format/save_layout.h"
#include "support/car_tables.h"
#include "support/expected_messages.h"
#include "support/file_bytes.h"
#include "support/power_cut.h"
#include "support/printers.h"
#include "support/save_game_on_disk.h"

namespace kolbenhub {
namespace {

namespace fs = std::filesystem;
using test::Call;
using test::DiskCall;
using test::ReadFile;

class ConcurrentWriterTest : public test::SaveGameOnDisk {
protected:
    void ChangeAndSave() {
        editor.ChooseLevel(Engine, 3);
        editor.Save();
    }

    // The save game as another program leaves it: one byte far from the car's.
    SaveBytes Theirs() const {
        SaveBytes theirs = original;
        theirs[5000] ^= 0xFF;
        return theirs;
    }

    std::size_t callsBefore = 0;  // the disk calls made before the save

    void ExpectEveryBackupWhole() const {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            if (test::IsBackupName(entry.path().filename().string(), "Spiel01")) {
                EXPECT_EQ(ReadFile(entry.path()), original) << entry.path();
            }
        }
    }
};

// How another program writes the save game: in place, as the game does, or as a new file renamed
// over it, as a sync tool does.
struct OtherWriter {
    const char* name;
    void (*write)(const fs::path& save, const SaveBytes& bytes);
};

void PrintTo(const OtherWriter& writer, std::ostream* out) {
    *out << writer.name;
}

void WriteInPlace(const fs::path& save, const SaveBytes& bytes) {
    std::fstream file(save, std::ios::binary | std::ios::in | std::ios::out);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.flush());
}

void RenameOver(const fs::path& save, const SaveBytes& bytes) {
    fs::path synced = save;
    synced += ".sync";
    test::WriteFile(synced, bytes);
    fs::rename(synced, save);
}

class OtherWriterTest : public ConcurrentWriterTest,
                        public ::testing::WithParamInterface<OtherWriter> {};

// The other program writes before each call up to the save's last look at the file: the save
// is refused and their version stands.
TEST_P(OtherWriterTest, AWriteBeforeTheLastLookIsNeverUndone) {
    // An undisturbed save first, for the steps the other program can come between.
    ASSERT_NO_FATAL_FAILURE(OpenAndClick());
    ChangeAndSave();
    const std::vector<DiskCall> calls = disk.Calls();
    std::size_t lastRead = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].call == Call::Read) {
            lastRead = i;
        }
    }
    ASSERT_GT(lastRead, 0u);
    for (std::size_t step = 0; step <= lastRead; ++step) {
        SCOPED_TRACE("the other program writes before call " + std::to_string(step));
        fs::remove_all(folder.Path());
        fs::create_directories(folder.Path());
        ASSERT_NO_FATAL_FAILURE(OpenAndClick());
        disk.beforeCall = [&, step](std::size_t number, const DiskCall&) {
            if (number == disk.Calls().size() - 1 && number - callsBefore == step) {
                GetParam().write(path, Theirs());
            }
        };
        callsBefore = disk.Calls().size();
        editor.messages.shown.clear();
        ChangeAndSave();
        EXPECT_EQ(editor.messages.shown,
                  std::vector<Message>{test::expected::kSaveTargetChangedSinceLoading});
        EXPECT_EQ(ReadFile(path), Theirs());
        EXPECT_FALSE(fs::exists(folder / "Spiel01.~tmp"));
        ExpectEveryBackupWhole();
        disk.beforeCall = nullptr;
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, OtherWriterTest,
                         ::testing::Values(OtherWriter{"InPlace", WriteInPlace},
                                           OtherWriter{"RenamedOver", RenameOver}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once the new save game is in place, whatever the other program writes after it stands too.
TEST_F(ConcurrentWriterTest, AWriteAfterTheNewFileIsInPlaceIsKept) {
    ASSERT_NO_FATAL_FAILURE(OpenAndClick());
    disk.beforeCall = [&](std::size_t number, const DiskCall& call) {
        if (call.call == Call::SyncFolder && disk.Calls()[number - 1].call == Call::Replace) {
            test::WriteFile(path, Theirs());
        }
    };
    ChangeAndSave();
    ASSERT_EQ(editor.messages.shown.size(), 1u);
    EXPECT_EQ(editor.messages.shown.front().title, "Gespeichert");
    EXPECT_EQ(ReadFile(path), Theirs());
    ExpectEveryBackupWhole();
}

// A second editor, started on the same file, saves while the first one is in the middle of
// its save: it waits for the first one's turn to end, then finds the file changed.
TEST_F(ConcurrentWriterTest, TwoEditorsTakeTurns) {
    ASSERT_NO_FATAL_FAILURE(OpenAndClick());
    test::EditorDriver second(test::NumberedCars(51));
    second.Open(path, "Spiel01");
    second.ClickRow(0);
    second.ChooseLevel(Engine, 2);
    std::future<void> secondSave;
    bool waited = false;
    disk.beforeCall = [&](std::size_t, const DiskCall& call) {
        if (call.call == Call::CheckReplaceable) {
            secondSave = std::async(std::launch::async, [&] { second.Save(); });
            waited =
                secondSave.wait_for(std::chrono::milliseconds(300)) == std::future_status::timeout;
        }
    };
    ChangeAndSave();
    ASSERT_TRUE(secondSave.valid());
    secondSave.get();
    EXPECT_TRUE(waited) << "the second save ran during the first one";
    ASSERT_EQ(editor.messages.shown.size(), 1u);
    EXPECT_EQ(editor.messages.shown.front().title, "Gespeichert");
    EXPECT_EQ(second.messages.shown,
              std::vector<Message>{test::expected::kSaveTargetChangedSinceLoading});
    EXPECT_EQ(ReadFile(Backup(1)), original);
    EXPECT_FALSE(fs::exists(Backup(2)));
}

}  // namespace
}  // namespace kolbenhub
