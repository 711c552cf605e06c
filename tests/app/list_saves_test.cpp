// `kolbenhub --list-saves`: the player's save games listed without a window, from a home folder
// of the test's own, with a car list of its own in the data folder.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/program_run.h"
#include "format/save_layout.h"
#include "qt_text/qt_strings.h"
#include "support/file_bytes.h"
#include "support/save_builder.h"
#include "testkit/temp_folder.h"

namespace kolbenhub::test {
namespace {

namespace fs = std::filesystem;

// Each test starts with a two-car list in place, adds a save game through SaveGame if it needs
// one, then runs the program with List and compares the exit status and the printed text.
class ListSaves : public ::testing::Test {
protected:
    void SetUp() override {
#ifdef _WIN32
        // The macro returns from SetUp, and a skip there also keeps the test's body from running,
        // so on Windows no file is written and no program started.
        GTEST_SKIP() << "Windows keeps the data folder where no test can move it";
#endif
        const fs::path ownList = home / "Kolbenhub/Kolbenhub/Cardata.bin";
        fs::create_directories(ownList.parent_path());
        // The names belong to the keys SaveGame records: the bytes 0x11, 0x22 are 1122 here, and
        // 0x22, 0x33 are 2233.
        WriteFile(ownList, "1122 = Kestrel\r\n2233 = Bora\r\n");
    }

    ProgramRun List(const QStringList& arguments = {QStringLiteral("--list-saves")}) const {
        QProcessEnvironment environment;
        // A fixed zone makes the printed time the same on every machine: the file time of 13:05
        // UTC has to come out as 13:05.
        environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC0"));
        environment.insert(QStringLiteral("WINEPREFIX"), QStringFromPath(home / "nfs"));
        return RunProgram(QStringLiteral(KOLBENHUB_PROGRAM), arguments, home.Path(), environment);
    }

    // A save game in the prefix WINEPREFIX names, written on 4 January 2027 at 13:05 UTC.
    fs::path SaveGame(const std::string& profile) const {
        SaveBuilder save;
        // One record for each of the two filters, which is why the listing counts one career car
        // and one of the player's own. The cash is stored low byte first: 0xA0 + 0xD7 * 256 = 160
        // + 55,040.
        save.Record(1000, {0x11, 0x22}, layout::kFilterCareerCars, 1)
            .Record(1100, {0x22, 0x33}, layout::kFilterMyCars, 2)
            .Byte(layout::kCareerStageOffset + 1, 7)
            .Byte(layout::kCashOffset + 1, 0xA0)
            .Byte(layout::kCashOffset + 2, 0xD7);  // 55,200
        const fs::path file =
            home / "nfs/drive_c/users/kh/Documents/NFS Most Wanted" / profile / profile;
        fs::create_directories(file.parent_path());
        WriteFile(file, save.WithChecksums().Bytes());
        const std::chrono::sys_seconds written =
            std::chrono::sys_days(std::chrono::year{2027} / 1 / 4) + std::chrono::hours(13) +
            std::chrono::minutes(5);
        // The file clock may count from another epoch than the system clock, hence the conversion.
        // The time is set after the writing, which would otherwise leave the present time on the
        // file.
        fs::last_write_time(file, std::chrono::file_clock::from_sys(written));
        return file;
    }

    TempFolder home;
};

TEST_F(ListSaves, PrintsALineForEachSaveGame) {
    const fs::path file = SaveGame("Kolben");
    const ProgramRun run = List();
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.output, file.string() +
                              ": 04.01.2027 13:05, Blacklist-Platz 7, 55.200 $, 1 Karrierewagen, "
                              "1 eigener Wagen\n");
}

TEST_F(ListSaves, SaysWhereItLookedWhenItFindsNone) {
    // SaveGame was not called, so the folder WINEPREFIX names does not even exist. That ends with
    // 1, while a wrong command line or an unreadable car list ends with 2.
    const ProgramRun run = List();
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "Keine Spielstände gefunden. Gesucht in: WINEPREFIX (" +
                              (home / "nfs").string() +
                              "), ~/.wine, den Proton-Präfixen der Steam-Bibliotheken, den "
                              "Präfixen von Lutris, Bottles und Heroic.\n");
}

TEST_F(ListSaves, GoesWithNoOtherOptionOrFile) {
    // With a save game there to be found, the refusal can only come from the extra argument.
    SaveGame("Kolben");
    const ProgramRun run = List({QStringLiteral("--list-saves"), QStringLiteral("Kolben")});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "--list-saves geht mit keiner anderen Option oder Datei zusammen.\n");
}

TEST_F(ListSaves, NeedsTheCarList) {
    SaveGame("Kolben");
    const fs::path ownList = home / "Kolbenhub/Kolbenhub/Cardata.bin";
    // The file has to go first, since a folder cannot be created under a name a file holds. A
    // folder of that name exists but cannot be read as a list.
    fs::remove(ownList);
    fs::create_directory(ownList);
    const ProgramRun run = List();
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.errors, ownList.string() +
                              ": Die Wagenliste konnte nicht gelesen werden. Unter diesem Namen "
                              "liegt ein Ordner.\n");
}

}  // namespace
}  // namespace kolbenhub::test
