// Restoring a backup: the save game becomes the backup's bytes, its present state kept first as
// the next free backup, and the restored save game opens as "Öffnen" opens it. Every refusal
// and every failing step leaves the save game as it was, and a power cut at any point leaves
// it as it was or as the backup, with only complete backups beside it.

#include "format/backup_restore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "format/backup.h"
#include "format/save_layout.h"
#include "support/car_tables.h"
#include "support/expected_messages.h"
#include "support/faulty_disk.h"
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

// Builds on the save game of the base class and adds a first backup with other contents. A test
// calls Restore, then checks the files, the messages shown and what the editor has open.
class BackupRestoreTest : public test::SaveGameOnDisk {
protected:
    void SetUp() override {
        // The state the player wants back, then the one they have now.
        former = TwoCars().Bytes();
        // `former` goes into the backup and `original` into the save game. They differ in the
        // first car's levels, so the bytes of a file show which of the two it holds.
        test::WriteFile(Backup(1), former);
        original = TwoCars().Levels(1, {3, 3, 3, 3, 3, 3, 3}).Bytes();
        test::WriteFile(path, original);
    }

    // `original` stands for the bytes the save game had when it was listed; the restore refuses if
    // the file has changed from them by the time it runs.
    void Restore() { editor.RestoreBackup(path, "Spiel01", Backup(1), original); }

    // Besides the two files' bytes this looks for leftovers: neither a second backup nor the
    // temporary copy may remain.
    void ExpectNothingChanged() const {
        EXPECT_EQ(ReadFile(path), original);
        EXPECT_EQ(ReadFile(Backup(1)), former);
        EXPECT_FALSE(fs::exists(Backup(2)));
        EXPECT_FALSE(fs::exists(folder / "Spiel01.~tmp"));
    }

    // Gives a message's text only if exactly one was shown, so a check for certain words also
    // fails when there was none or more than one.
    std::string Shown() const {
        return editor.messages.shown.size() == 1 ? editor.messages.shown.front().text : "";
    }

    SaveBytes former;
};

TEST_F(BackupRestoreTest, PutsTheBackupInPlaceKeepsThePresentAndOpensIt) {
    Restore();
    EXPECT_EQ(ReadFile(path), former);
    // The backup is copied, not moved: it keeps its name and bytes, and the replaced state takes
    // number 2.
    EXPECT_EQ(ReadFile(Backup(1)), former);
    EXPECT_EQ(ReadFile(Backup(2)), original);
    EXPECT_EQ(editor.messages.shown,
              (std::vector<Message>{
                  {"Wiederhergestellt", "Der Spielstand\n" + test::expected::PathText(path) +
                                            "\nwurde aus der Sicherungskopie\n" +
                                            test::expected::PathText(Backup(1)) +
                                            "\nwiederhergestellt.\n\nSein bisheriger Stand liegt "
                                            "unter dem Namen:\n" +
                                            test::expected::PathText(Backup(2))}}));
    EXPECT_EQ(editor.session().FileName(), "Spiel01");
    // The session has to hold the restored bytes, not those from before, and the save game must
    // have been opened exactly once, under its own path.
    EXPECT_EQ(test::LoadedBytes(editor.session()), former);
    EXPECT_EQ(editor.opened, std::vector<fs::path>{path});
}

// A changed level that was not saved makes saving possible; the restore loads the file anew, so
// the change, the selected row and the enabled saving all go.
TEST_F(BackupRestoreTest, DropsTheChangesOfTheTuningFrame) {
    editor.Open(path, "Spiel01");
    editor.ClickRow(0);
    editor.ChooseLevel(Engine, 1);
    // Without this the checks after the restore could pass though no change had ever been pending.
    ASSERT_TRUE(editor.session().SaveEnabled());
    Restore();
    EXPECT_FALSE(editor.session().SaveEnabled());
    EXPECT_EQ(editor.session().selectedRow, std::nullopt);
    EXPECT_EQ(test::LoadedBytes(editor.session()), former);
}

// What makes the restore refuse, arranged after the dialog listed the save game.
struct RefusedRestore {
    const char* name;
    // A plain function pointer is enough, as the lambdas of the cases capture nothing; they get
    // both paths as arguments.
    void (*arrange)(const fs::path& save, const fs::path& backup);
    // Only the first line differs from case to case; the sentence that nothing was changed is
    // checked for all of them in the test.
    const char* first;  // the message's first line
};

void PrintTo(const RefusedRestore& refused, std::ostream* out) {
    *out << refused.name;
}

// Takes the files from BackupRestoreTest and the case from the parameter, so SetUp has written
// both files before `arrange` disturbs them.
class RestoreRefusal : public BackupRestoreTest,
                       public ::testing::WithParamInterface<RefusedRestore> {};

TEST_P(RestoreRefusal, ChangesNothingAndSaysWhy) {
    GetParam().arrange(path, Backup(1));
    // The state to keep is taken after `arrange` and before the restore, because the case itself
    // may have removed or altered a file. An empty FileContent stands for a file that is gone, so
    // a restore that recreated it would be noticed.
    const FileContent save = fs::exists(path) ? ReadFile(path) : FileContent{};
    // Asks for a regular file rather than mere existence, since in one case a folder bears the
    // backup's name and cannot be read as a file.
    const FileContent backup = fs::is_regular_file(Backup(1)) ? ReadFile(Backup(1)) : FileContent{};
    Restore();
    ASSERT_EQ(editor.messages.shown.size(), 1u);
    EXPECT_EQ(editor.messages.shown.front().title, "Fehler");
    // Cuts the text at its first line break; a text without one is compared whole.
    EXPECT_EQ(Shown().substr(0, Shown().find('\n')), GetParam().first) << Shown();
    EXPECT_NE(Shown().find("Es wurde nichts geändert."), std::string::npos) << Shown();
    EXPECT_EQ(fs::exists(path) ? ReadFile(path) : FileContent{}, save);
    EXPECT_EQ(fs::is_regular_file(Backup(1)) ? ReadFile(Backup(1)) : FileContent{}, backup);
    // The refusal has to come before the present state is kept, or a second backup would be left
    // behind.
    EXPECT_FALSE(fs::exists(Backup(2)));
    EXPECT_TRUE(editor.opened.empty());
}

// The first three cases disturb the backup: gone, four bytes long, or a folder. The last two
// disturb the save game: gone, or altered after it was listed.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestoreRefusal,
    ::testing::Values(
        RefusedRestore{"BackupGone",
                       [](const fs::path&, const fs::path& backup) { fs::remove(backup); },
                       "Die Sicherungskopie wurde nicht gefunden!"},
        RefusedRestore{
            "BackupOfAnotherSize",
            [](const fs::path&, const fs::path& backup) { test::WriteFile(backup, "kurz"); },
            "Die Sicherungskopie ist kein NFSMW-Spielstand!"},
        RefusedRestore{"FolderInPlaceOfTheBackup",
                       [](const fs::path&, const fs::path& backup) {
                           // The file must be removed first, as a folder cannot be created where a
                           // file has the name.
                           fs::remove(backup);
                           fs::create_directory(backup);
                       },
                       "Die Sicherungskopie konnte nicht gelesen werden!"},
        RefusedRestore{"SaveGameGone",
                       [](const fs::path& save, const fs::path&) { fs::remove(save); },
                       "Der Spielstand wurde nicht mehr gefunden!"},
        RefusedRestore{"SaveGameChangedSinceListed",
                       [](const fs::path& save, const fs::path&) {
                           SaveBytes changed = ReadFile(save);
                           // Flipping all eight bits is sure to change the byte, whatever it was:
                           // 0x00 becomes 0xFF. The size stays the same, so the file differs from
                           // the listed state only in its contents.
                           changed[5000] ^= 0xFF;
                           test::WriteFile(save, changed);
                       },
                       "Der Spielstand wurde verändert, seit er aufgelistet wurde!"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each step of the restore fails in turn, the n-th of its kind on its file: the save game stays
// as it was, no success is reported, and the kept state, where it was made, is complete.
struct FailingStep {
    const char* name;
    Call call;
    const char* file;  // in the folder; empty for the folder itself
    // Counts from 0 among calls of the same kind on the same file. The temporary name is used
    // twice, first for the kept state and then for the restored bytes, so Create on it fails at 0
    // for the one and at 1 for the other.
    std::size_t occurrence;
};

void PrintTo(const FailingStep& step, std::ostream* out) {
    *out << step.name;
}

// Uses the same two files as the other restore tests, with the disk made to fail at the step the
// parameter names.
class RestoreStepFails : public BackupRestoreTest,
                         public ::testing::WithParamInterface<FailingStep> {};

TEST_P(RestoreStepFails, LeavesTheSaveGameAsItWas) {
    const FailingStep& step = GetParam();
    // Set after SetUp has written the files and just before the restore, so the failing step is
    // one of the restore's own.
    disk.failingCall = DiskCall{step.call, *step.file ? folder / step.file : folder.Path()};
    disk.failingOccurrence = step.occurrence;
    Restore();
    ASSERT_EQ(editor.messages.shown.size(), 1u);
    EXPECT_EQ(editor.messages.shown.front().title, "Fehler");
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(ReadFile(Backup(1)), former);
    // Whether the second backup exists depends on the step: a failed CreateKept comes before it,
    // while at CreateRestored it already has its name. Where it exists it must hold the whole
    // present state.
    if (fs::exists(Backup(2))) {
        EXPECT_EQ(ReadFile(Backup(2)), original);
    }
    // A failed step must also clear away its temporary copy, whichever of the two it was.
    EXPECT_FALSE(fs::exists(folder / "Spiel01.~tmp"));
    EXPECT_TRUE(editor.opened.empty());
}

// The backup read, the save game read and checked, its present state kept under the temporary
// name and then its own, the backup's bytes written under the temporary name, the save game
// read again and replaced.
INSTANTIATE_TEST_SUITE_P(
    Steps, RestoreStepFails,
    ::testing::Values(FailingStep{"ReadBackup", Call::Read, "Spiel01.~1", 0},
                      FailingStep{"ReadSaveGame", Call::Read, "Spiel01", 0},
                      FailingStep{"CheckSaveGame", Call::CheckReplaceable, "Spiel01", 0},
                      FailingStep{"CreateKept", Call::Create, "Spiel01.~tmp", 0},
                      FailingStep{"WriteKept", Call::Write, "Spiel01.~tmp", 0},
                      FailingStep{"SyncKept", Call::Sync, "Spiel01.~tmp", 0},
                      FailingStep{"CloseKept", Call::Close, "Spiel01.~tmp", 0},
                      FailingStep{"NameKept", Call::RenameToFree, "Spiel01.~tmp", 0},
                      FailingStep{"SyncKeptsName", Call::SyncFolder, "", 0},
                      FailingStep{"CreateRestored", Call::Create, "Spiel01.~tmp", 1},
                      FailingStep{"WriteRestored", Call::Write, "Spiel01.~tmp", 1},
                      FailingStep{"SyncRestored", Call::Sync, "Spiel01.~tmp", 1},
                      FailingStep{"CloseRestored", Call::Close, "Spiel01.~tmp", 1},
                      FailingStep{"ReadSaveGameAgain", Call::Read, "Spiel01", 1},
                      FailingStep{"PutInPlace", Call::Replace, "Spiel01.~tmp", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Records the disk calls of one complete restore, then checks the folder as a power cut would
// leave it at different points of that sequence. It calls RestoreBackup directly, without the
// editor.
TEST(PowerCutWhileRestoring, LeavesTheFormerStateOrTheBackupsAndOnlyCompleteBackups) {
    const test::TempFolder folder;
    const SaveBytes former = test::SaveBuilder()
                                 .Record(1000, test::NumberedKey(2), layout::kFilterCareerCars, 1)
                                 .Levels(1, {1, 1, 1, 1, 1, 1, 1})
                                 .Bytes();
    const SaveBytes present = test::SaveBuilder()
                                  .Record(1000, test::NumberedKey(2), layout::kFilterCareerCars, 1)
                                  .Levels(1, {4, 4, 4, 4, 4, 4, 4})
                                  .Bytes();
    test::WriteFile(folder / "Spiel01", present);
    test::WriteFile(folder / "Spiel01.~1", former);
    // Taken before the restore, since the folder itself holds the finished result afterwards.
    const test::FolderFiles before = test::FilesIn(folder.Path());
    test::RecordingDisk disk;
    const RestoreOutcome outcome =
        RestoreBackup(disk, folder / "Spiel01", folder / "Spiel01.~1", present);
    // A restore that gave up would have recorded only part of the calls, and the cuts would then
    // say little about a whole one.
    ASSERT_EQ(outcome.written.status, WriteStatus::Saved);
    const std::vector<test::RecordedCall> calls = disk.Recorded();
    test::ForEveryPowerCut(
        before, calls, folder.Path(), [&](const test::FolderFiles& state, bool done) {
            // `done` tells the check whether the restore had finished; the states passed to it are
            // the one before, the present bytes and the backup's.
            test::ExpectReplacementSurvives(state, before, "Spiel01", present, former, done);
        });
}

struct BackupName {
    const char* backup;
    // Empty where the name is not a backup's, so that no save game is expected for it.
    std::optional<const char*> save;
};

void PrintTo(const BackupName& name, std::ostream* out) {
    *out << name.backup;
}

class SplitBackupNameTest : public ::testing::TestWithParam<BackupName> {};

// The name is split from its path, and the result must still carry the folder: Spiele/Spiel01.~12
// gives Spiele/Spiel01.
TEST_P(SplitBackupNameTest, GivesTheFileItKeeps) {
    const fs::path folder = "Spiele";
    const std::optional<BackupNameParts> parts = SplitBackupName(folder / GetParam().backup);
    // Tests whether a save game is expected at all, before its name is read from the optional.
    if (GetParam().save) {
        ASSERT_TRUE(parts.has_value());
        EXPECT_EQ(parts->of, folder / *GetParam().save);
    } else {
        EXPECT_EQ(parts.has_value(), false);
    }
}

// Only the last suffix counts: Spiel.~1.~3 is a backup of Spiel.~1, itself a backup's name. After
// the tilde there must be digits and nothing else, which rules out an absent number, 1a and the
// temporary copy's tmp, and something must stand before the suffix, which rules out .~1.
INSTANTIATE_TEST_SUITE_P(
    Names, SplitBackupNameTest,
    ::testing::Values(BackupName{"Spiel01.~1", "Spiel01"}, BackupName{"Spiel01.~12", "Spiel01"},
                      BackupName{"Spiel.~1.~3", "Spiel.~1"}, BackupName{"Spiel01", std::nullopt},
                      BackupName{"Spiel01.~", std::nullopt},
                      BackupName{"Spiel01.~tmp", std::nullopt},
                      BackupName{"Spiel01.~1a", std::nullopt}, BackupName{".~1", std::nullopt}));

}  // namespace
}  // namespace kolbenhub
