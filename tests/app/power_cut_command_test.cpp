// The command line's writes cut short: by a power cut at any step of `--install-car-list` and
// of `--fix-checksums`, and by killing the real program at the system calls that put them on
// the disk. Either way the save game is the original or the result, never anything between,
// every backup is complete, and the player's own car list is the earlier one or the new one,
// whole.

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/car_list_command.h"
#include "app/checksum_command.h"
#include "app/program_run.h"
#include "format/checksum_files.h"
#include "format/save_layout.h"
#include "qt_text/qt_strings.h"
#include "support/file_bytes.h"
#include "support/power_cut.h"
#include "support/save_builder.h"
#include "testkit/temp_folder.h"

namespace kolbenhub::test {
namespace {

namespace fs = std::filesystem;

const std::string kEarlierList = "11 = Vorher\r\n";
const std::string kAdoptedList = "22 = Alpha\r\n33 = Beta\r\n";

FileBytes AsBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A save game of the game's own header whose checksums went stale when a level changed.
SaveBytes StaleSave() {
    return SaveBuilder()
        .Record(1000, KeyBytes{0x11, 0x22}, layout::kFilterCareerCars, 1)
        .Levels(1, {1, 1, 1, 1, 1, 1, 1})
        .WithChecksums()
        .Levels(1, {2, 2, 2, 2, 2, 2, 2})
        .Bytes();
}

// The stale save game as a whole run of the fix leaves it.
FileBytes FixedSave() {
    const TempFolder scratch;
    WriteFile(scratch / "Spiel01", StaleSave());
    EXPECT_EQ(FixChecksums(SystemDisk(), scratch / "Spiel01").status, ChecksumFix::Corrected);
    return ReadFile(scratch / "Spiel01");
}

class CommandPowerCut : public ::testing::Test {
protected:
    TempFolder folder;
    RecordingDisk disk;
};

TEST_F(CommandPowerCut, WhileInstallingACarList) {
    const fs::path own = folder / "own";
    fs::create_directories(own);
    WriteFile(own / "Cardata.bin", kEarlierList);
    WriteFile(folder / "Liste.bin", kAdoptedList);
    const FolderFiles before = FilesIn(own);

    ASSERT_EQ(InstallCarList(disk, folder / "Liste.bin", own).exitStatus, 0);
    const std::vector<RecordedCall> calls = disk.Recorded();
    ForEveryPowerCut(before, calls, own, [](const FolderFiles& state, bool done) {
        ExpectCarListSurvives(state, AsBytes(kEarlierList), AsBytes(kAdoptedList), done);
    });
}

TEST_F(CommandPowerCut, WhileFixingChecksums) {
    const fs::path save = folder / "Spiel01";
    WriteFile(save, StaleSave());
    const FolderFiles before = FilesIn(folder.Path());

    const std::vector<fs::path> saves = {save};
    ASSERT_EQ(RunChecksumCommand(ChecksumCommand::Fix, saves, disk).exitStatus, 0);
    const FileBytes fixed = FixedSave();
    const std::vector<RecordedCall> calls = disk.Recorded();
    ForEveryPowerCut(before, calls, folder.Path(), [&](const FolderFiles& state, bool done) {
        ExpectSaveGameSurvives(state, "Spiel01", StaleSave(), fixed, done);
    });
}

// The real program under strace, killed as it enters its n-th call of one system call: before
// that call reaches the disk. Every n up to the first run the kill no longer reaches.
class KilledCommand : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "strace is Linux's";
#else
        strace_ = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace_.isEmpty()) {
            GTEST_SKIP() << "strace is not installed (scripts/setup.sh installs it)";
        }
#endif
    }

    // Runs the program with `arguments`, killed at every call of one system call in turn; `reset`
    // lays out the files before each run, `check` looks at them after it.
    template <typename Reset, typename Check>
    void KillAtEveryCall(const char* systemCall, const QStringList& arguments, Reset reset,
                         Check check) {
        const QString call = QString::fromLatin1(systemCall);
        int kills = 0;
        for (int n = 1;; ++n) {
            ASSERT_LT(n, 100) << "the program never ran to its end";
            reset();
            QStringList traced = {QStringLiteral("-f"),
                                  QStringLiteral("-o"),
                                  QStringLiteral("/dev/null"),
                                  QStringLiteral("-e"),
                                  QStringLiteral("trace=") + call,
                                  QStringLiteral("-e"),
                                  QStringLiteral("inject=%1:signal=KILL:when=%2").arg(call).arg(n),
                                  QStringLiteral(KOLBENHUB_PROGRAM)};
            const ProgramRun run =
                RunProgramThatMayBeKilled(strace_, traced + arguments, folder.Path(), Data());
            SCOPED_TRACE("killed at " + call.toStdString() + " " + std::to_string(n));
            check(run.killed);
            if (!run.killed) {
                EXPECT_EQ(run.exitStatus, 0) << run.errors;
                break;
            }
            ++kills;
        }
        EXPECT_GT(kills, 0) << "the program makes no " << systemCall << " call";
    }

    QProcessEnvironment Data() const {
        QProcessEnvironment data;
        data.insert(QStringLiteral("XDG_DATA_HOME"), QStringFromPath(dataHome.Path()));
        // The leak checker of a sanitizer build traces the program itself, which it cannot
        // while strace does.
        const QString sanitizer = qEnvironmentVariable("ASAN_OPTIONS");
        data.insert(QStringLiteral("ASAN_OPTIONS"),
                    sanitizer + (sanitizer.isEmpty() ? "" : ":") + "detect_leaks=0");
        return data;
    }
    fs::path OwnFolder() const {
        return dataHome / "Kolbenhub" / "Kolbenhub";
    }

    QString strace_;
    TempFolder folder;
    TempFolder dataHome;
};

// Where the list is installed: over an earlier own list, or as the first, into data folders
// that are not there yet.
struct InstallKill {
    const char* systemCall;
    bool overAnEarlierList;
};

void PrintTo(const InstallKill& kill, std::ostream* out) {
    *out << kill.systemCall << (kill.overAnEarlierList ? " over an earlier list" : " as the first");
}

class KilledInstall : public KilledCommand, public ::testing::WithParamInterface<InstallKill> {};
class KilledFix : public KilledCommand, public ::testing::WithParamInterface<const char*> {};
class KilledRestore : public KilledCommand, public ::testing::WithParamInterface<const char*> {};

TEST_P(KilledInstall, LeavesTheEarlierOrTheNewListWhole) {
    WriteFile(folder / "Liste.bin", kAdoptedList);
    const std::optional<FileBytes> earlier =
        GetParam().overAnEarlierList ? std::optional(AsBytes(kEarlierList)) : std::nullopt;
    KillAtEveryCall(
        GetParam().systemCall, {QStringLiteral("--install-car-list"), QStringLiteral("Liste.bin")},
        [&] {
            fs::remove_all(dataHome / "Kolbenhub");
            if (earlier) {
                LayOut(OwnFolder(), {{"Cardata.bin", *earlier}});
            }
        },
        [&](bool killed) {
            ExpectCarListSurvives(FilesIn(OwnFolder()), earlier, AsBytes(kAdoptedList), !killed);
        });
}

TEST_P(KilledFix, LeavesTheOriginalOrTheResultAndOnlyCompleteBackups) {
    const fs::path saves = folder / "Spiele";
    const FileBytes fixed = FixedSave();
    KillAtEveryCall(
        GetParam(), {QStringLiteral("--fix-checksums"), QStringLiteral("Spiele/Spiel01")},
        [&] {
            // With the copy a fix cut short left, which the next one removes first.
            LayOut(saves, {{"Spiel01", StaleSave()}, {"Spiel01.~tmp", AsBytes("halb")}});
        },
        [&](bool killed) {
            ExpectSaveGameSurvives(FilesIn(saves), "Spiel01", StaleSave(), fixed, !killed);
        });
}

// Each write reaches the disk through write and fsync puts it there; renameat2 gives a backup
// its free name, rename puts the new file in its place, and the first list's folders are made
// by mkdir.
INSTANTIATE_TEST_SUITE_P(SystemCalls, KilledInstall,
                         ::testing::Values(InstallKill{"write", true}, InstallKill{"fsync", true},
                                           InstallKill{"renameat2", true},
                                           InstallKill{"rename", true}, InstallKill{"mkdir", false},
                                           InstallKill{"write", false}, InstallKill{"fsync", false},
                                           InstallKill{"rename", false}),
                         [](const auto& info) {
                             return std::string(info.param.systemCall) +
                                    (info.param.overAnEarlierList ? "OverAnEarlierList"
                                                                  : "AsTheFirst");
                         });
// A restore keeps the save game's present state as its next backup before the backup it was
// asked for takes the save game's place: the former state or the backup's, never between.
TEST_P(KilledRestore, LeavesTheFormerStateOrTheBackupsAndOnlyCompleteBackups) {
    const fs::path saves = folder / "Spiele";
    const FileBytes present = FixedSave();
    const FolderFiles before = {{"Spiel01", present}, {"Spiel01.~1", StaleSave()}};
    KillAtEveryCall(
        GetParam(), {QStringLiteral("--restore-backup"), QStringLiteral("Spiele/Spiel01.~1")},
        [&] { LayOut(saves, before); },
        [&](bool killed) {
            ExpectReplacementSurvives(FilesIn(saves), before, "Spiel01", present, StaleSave(),
                                      !killed);
        });
}

INSTANTIATE_TEST_SUITE_P(SystemCalls, KilledRestore,
                         ::testing::Values("write", "fsync", "renameat2", "rename"),
                         [](const auto& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(SystemCalls, KilledFix,
                         ::testing::Values("write", "fsync", "renameat2", "rename", "unlink"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace kolbenhub::test
