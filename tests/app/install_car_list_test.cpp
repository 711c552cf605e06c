// `kolbenhub --install-car-list`: a car list adopted as the player's own without a window, into
// the data folder the system keeps for the program (XDG_DATA_HOME here); and the same list
// dropped onto the window the program's own start-up builds, which adopts it there too.

#include <gtest/gtest.h>

#include <string>

#include "app/program_run.h"
#include "qt_text/qt_strings.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "testkit/temp_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace kolbenhub::test {
namespace {

namespace fs = std::filesystem;

// Two entries, which is where the "2 Wagen" in the expected messages comes from. The lines end in
// CR LF, and \xE9 is a single byte that is no valid UTF-8 here, so comparing the adopted file with
// this text byte for byte also shows that the copy is not re-encoded.
const std::string kGameList = "11 = Alster Coup\xE9\r\n22 = Bora\r\n";

class InstallCarList : public ::testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running, so on Windows neither this fixture's
    // tests nor those of the classes derived from it start the program.
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "Windows keeps the data folder where no test can move it; the smoke test "
                        "of the zip adopts a list there";
#endif
        WriteFile(folder / "Liste.txt", kGameList);
    }

    // The name is relative and is looked up in `folder`, where the program runs. Messages about
    // the given list therefore begin with the bare name, such as "Liste.txt: ".
    ProgramRun Install(const char* file) const {
        return Run({QStringLiteral("--install-car-list"), QString::fromUtf8(file)});
    }
    // Points the data folder at this test's own temporary folder, so that a run neither finds nor
    // changes a list the user of the machine has adopted.
    ProgramRun Run(const QStringList& arguments) const {
        QProcessEnvironment data;
        data.insert(QStringLiteral("XDG_DATA_HOME"), QStringFromPath(dataHome.Path()));
        return RunProgram(QStringLiteral(KOLBENHUB_PROGRAM), arguments, folder.Path(), data);
    }
    // Only names the folder and does not create it: several tests take its absence after a run as
    // proof that nothing was adopted.
    fs::path OwnFolder() const {
        return dataHome / "Kolbenhub" / "Kolbenhub";
    }
    // The full path as the program prints it, unlike the given list, which is reported under the
    // name it was passed with.
    std::string OwnListText() const {
        return (OwnFolder() / "Cardata.bin").string();
    }

    TempFolder folder;
    TempFolder dataHome;
};

TEST_F(InstallCarList, CopiesTheListAndKeepsAnEarlierOneAsABackup) {
    const ProgramRun first = Install("Liste.txt");
    EXPECT_EQ(first.exitStatus, 0);
    EXPECT_EQ(first.errors, "");
    EXPECT_EQ(first.output,
              "Die Wagenliste mit 2 Wagen liegt jetzt unter: " + OwnListText() + "\n");
    EXPECT_EQ(ReadFile(OwnFolder() / "Cardata.bin"), ReadFile(folder / "Liste.txt"));

    // The source is overwritten before the second install, so the backup can only be compared with
    // kGameList, no longer with the file it was copied from.
    WriteFile(folder / "Liste.txt", "33 = Cirrus\r\n");
    const ProgramRun second = Install("Liste.txt");
    EXPECT_EQ(second.exitStatus, 0);
    EXPECT_EQ(second.output,
              "Die Wagenliste mit 1 Wagen liegt jetzt unter: " + OwnListText() +
                  "\nDie bisherige Wagenliste liegt unter dem Namen: " + OwnListText() + ".~1\n");
    const std::vector<std::uint8_t> earlier = ReadFile(OwnFolder() / "Cardata.bin.~1");
    EXPECT_EQ(std::string(earlier.begin(), earlier.end()), kGameList);
}

struct Refusal {
    const char* name;
    const char* file;
    std::string errors;
};

class InstallCarListRefuses : public InstallCarList,
                              public ::testing::WithParamInterface<Refusal> {};

// Each case gets all the inputs, while "Fehlt.txt" is deliberately never written. "Text.txt" ends
// its line in CR LF, so its message lacks the sentence about line ends that "Linux.txt" gets.
TEST_P(InstallCarListRefuses, WithStatusTwoAndChangesNothing) {
    WriteFile(folder / "Text.txt", "Hallo\r\n");
    WriteFile(folder / "Linux.txt", "4B480130 = Alster\n0A0B = Ende\n");
    fs::create_directory(folder / "Ordner");
    const ProgramRun run = Install(GetParam().file);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, GetParam().errors);
    // Not even the empty folder may be left: a refused list must be recognised before the data
    // folder is made.
    EXPECT_FALSE(fs::exists(OwnFolder()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, InstallCarListRefuses,
    ::testing::Values(
        Refusal{"NoCarList", "Text.txt",
                "Text.txt: Die Datei ist keine Wagenliste. Es wurde nichts geändert.\n"},
        Refusal{"Missing", "Fehlt.txt",
                "Fehlt.txt: Die Datei wurde nicht gefunden. Es wurde nichts geändert.\n"},
        Refusal{"Folder", "Ordner",
                "Ordner: Die Datei konnte nicht gelesen werden. Unter diesem Namen liegt ein "
                "Ordner. Es wurde nichts geändert.\n"},
        Refusal{"LinuxLineEnds", "Linux.txt",
                "Linux.txt: Die Datei ist keine Wagenliste. Die Zeilen der Datei enden mit LF "
                "statt mit CR LF. Es wurde nichts geändert.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Two lists named at once: which one the player meant is not for the program to guess.
TEST_F(InstallCarList, TwoListsAreRefusedAndNeitherAdopted) {
    // A valid list by itself, like "Liste.txt", so the refusal can only come from naming two.
    WriteFile(folder / "Andere.txt", "33 = Cirrus\r\n");
    const ProgramRun run =
        Run({QStringLiteral("--install-car-list"), QStringLiteral("Liste.txt"),
             QStringLiteral("--install-car-list"), QStringLiteral("Andere.txt")});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors,
              "--install-car-list nimmt genau eine Wagenliste und geht mit keiner anderen Option "
              "oder Datei zusammen.\n");
    // Looks one level above OwnFolder(), so a parent folder left behind would fail the test as
    // well.
    EXPECT_FALSE(fs::exists(dataHome / "Kolbenhub"));
}

#ifndef _WIN32
// What stands in the own list's place, a folder or a pipe, is what the window refuses to start
// with: the install names it for the player to remove, and neither crashes nor waits.
class InstallOverABlockedOwnList : public InstallCarList,
                                   public ::testing::WithParamInterface<const char*> {};

TEST_P(InstallOverABlockedOwnList, NamesTheFileToRemove) {
    fs::create_directories(OwnFolder());
    const fs::path own = OwnFolder() / "Cardata.bin";
    const bool pipe = std::string(GetParam()) == "Pipe";
    // ASSERT rather than EXPECT: without the pipe in place the install would meet no obstacle, and
    // the later checks would mean nothing. Opening a pipe for reading normally waits for a writer,
    // so a program that simply opened it would hang here.
    if (pipe) {
        ASSERT_EQ(mkfifo(own.c_str(), 0600), 0);
    } else {
        fs::create_directory(own);
    }
    const ProgramRun run = Install("Liste.txt");
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, "");
    // The message begins with the own list's path, not with "Liste.txt", because that is what the
    // player has to remove.
    EXPECT_EQ(run.errors,
              OwnListText() + ": Die Wagenliste konnte nicht übernommen werden. " +
                  (pipe ? "Unter diesem Namen liegt keine gewöhnliche Datei (z. B. eine Pipe)."
                        : "Unter diesem Namen liegt ein Ordner.") +
                  " Bitte entferne, was unter diesem Namen liegt. Es wurde nichts geändert.\n");
    // The one entry is the folder or pipe made above; a backup or a half-written list beside it
    // would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(OwnFolder()), fs::directory_iterator{}), 1);
}

INSTANTIATE_TEST_SUITE_P(Holders, InstallOverABlockedOwnList, ::testing::Values("Folder", "Pipe"),
                         [](const auto& info) { return std::string(info.param); });
#endif

TEST_F(InstallCarList, ADataFolderThatCannotBeWrittenChangesNothingAndSaysSo) {
    // A file where the data folder would go: no one, an administrator included, can make it.
    fs::create_directories(OwnFolder().parent_path());
    // Only the last level is a file; its parent is a real folder, so the failure arises exactly
    // where the program's own folder should be.
    WriteFile(OwnFolder(), "kein Ordner");
    const ProgramRun run = Install("Liste.txt");
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors,
              "Liste.txt: Die Wagenliste konnte nicht übernommen werden. Wo der Pfad einen "
              "Ordner braucht, liegt eine Datei. Es wurde nichts geändert.\n");
    const std::vector<std::uint8_t> kept = ReadFile(OwnFolder());
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "kein Ordner");
}

TEST_F(InstallCarList, TheProgramsWindowAdoptsADroppedListIntoTheSameFolder) {
    QProcessEnvironment dropping;
    // Built here rather than through Run(), which starts the program itself and sets only the data
    // folder. The probe also needs a platform without a display and the full path of the list to
    // drop.
    dropping.insert(QStringLiteral("XDG_DATA_HOME"), QStringFromPath(dataHome.Path()));
    dropping.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    dropping.insert(QStringLiteral("KOLBENHUB_PROBE_DROP"), QStringFromPath(folder / "Liste.txt"));
    const ProgramRun run =
        RunProgram(QStringLiteral(KOLBENHUB_WINDOW_START_PROBE), {}, folder.Path(), dropping);
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_EQ(run.output, "Wagenliste übernehmen\n");
    // Stops here if nothing was adopted, so the comparison below never reads a file that is not
    // there.
    ASSERT_TRUE(fs::exists(OwnFolder() / "Cardata.bin"));
    EXPECT_EQ(ReadFile(OwnFolder() / "Cardata.bin"), ReadFile(folder / "Liste.txt"));
}

}  // namespace
}  // namespace kolbenhub::test
