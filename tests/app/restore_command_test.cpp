// `kolbenhub --restore-backup BACKUP`: the save game the backup belongs to put back to it, as
// a script runs it without a display; every refusal ends with 2, a line on the error output and
// nothing changed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program_run.h"
#include "format/save_layout.h"
#include "support/expected_messages.h"
#include "support/file_bytes.h"
#include "support/save_builder.h"
#include "testkit/temp_folder.h"

namespace kolbenhub::test {
namespace {

namespace fs = std::filesystem;

// Two calls with different levels give save games that differ in one car's seven levels alone, so
// comparing a file with WithLevels(1) or WithLevels(3) tells which state it holds.
SaveBytes WithLevels(std::uint8_t level) {
    return SaveBuilder()
        .Record(1000, KeyBytes{0x11, 0x22}, layout::kFilterCareerCars, 1)
        .Levels(1, {level, level, level, level, level, level, level})
        .Bytes();
}

// The folder holds a present state with level 3 and its first backup with level 1. The tests run
// the program on them and then read the files back.
class RestoreCommand : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(folder / "Spiel01", WithLevels(3));
        WriteFile(folder / "Spiel01.~1", WithLevels(1));
    }

    // Puts the option in front of the arguments and runs in the folder, so a bare name such as
    // Spiel01.~1 is found there.
    ProgramRun Restore(const QStringList& arguments) const {
        return RunProgram(QStringLiteral(KOLBENHUB_PROGRAM),
                          QStringList{QStringLiteral("--restore-backup")} + arguments,
                          folder.Path());
    }

    std::string Path(const char* name) const { return expected::PathText(folder / name); }

    TempFolder folder;
};

TEST_F(RestoreCommand, PutsTheBackupInPlaceAndKeepsThePresentState) {
    // The backup is given by its full path, and the output names all three files by full paths
    // too. The refusals below use bare names.
    const ProgramRun run = Restore({QString::fromStdString(Path("Spiel01.~1"))});
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.output, Path("Spiel01") + ": Aus der Sicherungskopie " + Path("Spiel01.~1") +
                              " wiederhergestellt. Der bisherige Stand liegt unter dem Namen: " +
                              Path("Spiel01.~2") + "\n");
    // The two states have changed places: level 1 is now the save game, and level 3 lies under the
    // next free number, 2, because 1 is taken.
    EXPECT_EQ(ReadFile(folder / "Spiel01"), WithLevels(1));
    EXPECT_EQ(ReadFile(folder / "Spiel01.~2"), WithLevels(3));
}

// The arguments follow --restore-backup on the command line, and `errors` is the whole error
// output, not just its start.
struct RefusedCase {
    const char* name;
    QStringList arguments;
    std::string errors;
};

// Lets GoogleTest name the case in its messages rather than dump the struct's bytes.
void PrintTo(const RefusedCase& refused, std::ostream* out) {
    *out << refused.name;
}

class RefusedRestoreCommand : public RestoreCommand,
                              public ::testing::WithParamInterface<RefusedCase> {};

// Beyond the message, both files must still hold their own states, and no second backup may exist:
// a refusal has to come before the present state is kept.
TEST_P(RefusedRestoreCommand, EndsWithTwoAndChangesNothing) {
    const ProgramRun run = Restore(GetParam().arguments);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, GetParam().errors);
    EXPECT_EQ(ReadFile(folder / "Spiel01"), WithLevels(3));
    EXPECT_EQ(ReadFile(folder / "Spiel01.~1"), WithLevels(1));
    EXPECT_FALSE(fs::exists(folder / "Spiel01.~2"));
}

// Two cases fail on the backup itself: Spiel01 lacks the suffix and number, while Spiel01.~7 has
// the right form but no file behind it, and its message names the save game rather than the
// backup. The other two add a file or a second option to a backup that could be restored, so the
// combination alone is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRestoreCommand,
    ::testing::Values(
        RefusedCase{"NoBackupsName",
                    {QStringLiteral("Spiel01")},
                    "Spiel01: Der Name ist nicht der einer Sicherungskopie (Spielstand, „.~“ und "
                    "eine Nummer). Es wurde nichts geändert.\n"},
        RefusedCase{"BackupGone",
                    {QStringLiteral("Spiel01.~7")},
                    "Spiel01: Die Sicherungskopie wurde nicht gefunden! Es wurde nichts "
                    "geändert.\n"},
        RefusedCase{"WithAFile",
                    {QStringLiteral("Spiel01.~1"), QStringLiteral("Spiel01")},
                    "--restore-backup nimmt genau eine Sicherungskopie und geht mit keiner "
                    "anderen Option oder Datei zusammen.\n"},
        RefusedCase{"WithTheFix",
                    {QStringLiteral("Spiel01.~1"), QStringLiteral("--fix-checksums")},
                    "--restore-backup nimmt genau eine Sicherungskopie und geht mit keiner "
                    "anderen Option oder Datei zusammen.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolbenhub::test
