// The program's command line, run as a player's script runs it: a process of its own, with no
// display at all, in a folder of save games.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_run.h"
#include "format/save_checksums.h"
#include "qt_text/qt_strings.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "support/sample_save.h"
#include "support/save_builder.h"
#include "support/temp_folder.h"
#include "texts/version.h"

namespace kolbenhub::test {
namespace {

namespace fs = std::filesystem;

class CommandLine : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(folder / "gut", kHolding);
        WriteFile(folder / "falsch", Wrong());
        WriteFile(folder / "kurz", std::string(100, 'x'));
        // A length field that is not the game's, with checksums that match it.
        WriteFile(folder / "fremd", SampleSave().WithChecksums().Byte(5, 0x6D).Resealed().Bytes());
    }

    static SaveBytes Wrong() {
        SaveBytes wrong = kHolding;
        wrong[28197] = 3;  // as another tool leaves it: a level changed, the checksums not
        return wrong;
    }

    ProgramRun Start(const QStringList& arguments) const {
        return RunProgram(arguments, folder.Path());
    }

    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator{}));
    }

    static inline const SaveBytes kHolding = SampleSave().WithChecksums().Bytes();
    TempFolder folder;
};

struct CheckCase {
    std::string name;
    QStringList files;
    int exitStatus;
    std::string output;
    std::string errors;
};

class CheckingChecksums : public CommandLine, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckingChecksums, ReportsEachFileAndChangesNothing) {
    const ProgramRun run =
        Start(QStringList{QStringLiteral("--check-checksums")} << GetParam().files);
    EXPECT_EQ(run.exitStatus, GetParam().exitStatus);
    EXPECT_EQ(run.output, GetParam().output);
    EXPECT_EQ(run.errors, GetParam().errors);
    EXPECT_EQ(ReadFile(folder / "falsch"), Wrong());
    EXPECT_EQ(FilesInFolder(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CheckingChecksums,
    ::testing::Values(
        CheckCase{"Holding", {"gut"}, 0, "gut: Die Prüfsummen stimmen.\n", ""},
        CheckCase{"Wrong", {"falsch"}, 1, "falsch: Die Prüfsummen stimmen nicht.\n", ""},
        CheckCase{"Short", {"kurz"}, 2, "", "kurz: Die Datei ist kein NFSMW-Spielstand.\n"},
        CheckCase{"ForeignHeader",
                  {"fremd"},
                  2,
                  "",
                  "fremd: Kennung und Kopf der Datei sind nicht die eines NFSMW-Spielstands.\n"},
        CheckCase{"Missing", {"fehlt"}, 2, "", "fehlt: Die Datei wurde nicht gefunden.\n"},
        CheckCase{"TheWorstOfSeveralCounts",
                  {"gut", "falsch", "kurz"},
                  2,
                  "gut: Die Prüfsummen stimmen.\nfalsch: Die Prüfsummen stimmen nicht.\n",
                  "kurz: Die Datei ist kein NFSMW-Spielstand.\n"},
        CheckCase{"TheWorstCountsAlsoFirst",
                  {"kurz", "falsch", "gut"},
                  2,
                  "falsch: Die Prüfsummen stimmen nicht.\ngut: Die Prüfsummen stimmen.\n",
                  "kurz: Die Datei ist kein NFSMW-Spielstand.\n"},
        CheckCase{"WrongChecksumsCountBeforeGoodOnes",
                  {"falsch", "gut"},
                  1,
                  "falsch: Die Prüfsummen stimmen nicht.\ngut: Die Prüfsummen stimmen.\n",
                  ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(CommandLine, FixCorrectsWrongChecksumsAfterABackup) {
    const ProgramRun run = Start({QStringLiteral("--fix-checksums"), QStringLiteral("falsch")});

    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.output,
              "falsch: Die Prüfsummen wurden neu berechnet. Die vorherige Version liegt unter "
              "dem Namen: falsch.~1\n");
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(ReadFile(folder / "falsch.~1"), Wrong());
    const SaveBytes fixed = ReadFile(folder / "falsch");
    EXPECT_TRUE(ChecksumsHold(fixed));
    // The level another tool changed stays; only the MD5 and the CRCs of block B and of the
    // header were written.
    EXPECT_EQ(fixed[28197], 3);
    for (const std::size_t offset : DifferingOffsets(Wrong(), fixed)) {
        EXPECT_TRUE(offset >= 63'580 || (offset >= 0x14 && offset < 0x1C)) << offset;
    }
}

struct UntouchedCase {
    std::string name;
    QString file;
    int exitStatus;
    std::string output;
    std::string errors;
};

class FixWritingNothing : public CommandLine,
                          public ::testing::WithParamInterface<UntouchedCase> {};

TEST_P(FixWritingNothing, LeavesTheFileAsItIsAndMakesNoBackup) {
    const fs::path file = folder / ToPath(GetParam().file);
    const std::vector<std::uint8_t> before = ReadFile(file);
    const ProgramRun run = Start({QStringLiteral("--fix-checksums"), GetParam().file});

    EXPECT_EQ(run.exitStatus, GetParam().exitStatus);
    EXPECT_EQ(run.output, GetParam().output);
    EXPECT_EQ(run.errors, GetParam().errors);
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(FilesInFolder(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FixWritingNothing,
    ::testing::Values(
        UntouchedCase{"Holding", "gut", 0,
                      "gut: Die Prüfsummen stimmen schon. Es wurde nichts geändert.\n", ""},
        UntouchedCase{"Short", "kurz", 2, "",
                      "kurz: Die Datei ist kein NFSMW-Spielstand. Es wurde nichts geändert.\n"},
        UntouchedCase{"ForeignHeader", "fremd", 2, "",
                      "fremd: Kennung und Kopf der Datei sind nicht die eines "
                      "NFSMW-Spielstands. Es wurde nichts geändert.\n"}),
    [](const auto& info) { return info.param.name; });

TEST_F(CommandLine, VersionAndHelp) {
    const ProgramRun version = Start({QStringLiteral("--version")});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.output, "kolbenhub " + std::string(kVersion) + "\n");

    const ProgramRun help = Start({QStringLiteral("--help")});
    EXPECT_EQ(help.exitStatus, 0);
    for (const char* expected :
         {"--check-checksums", "--fix-checksums", "--install-car-list <Datei>", "[Datei …]",
          "Prüft, ob die Prüfsummen der", "Übernimmt die Datei als eigene"}) {
        EXPECT_NE(help.output.find(expected), std::string::npos) << expected << "\n" << help.output;
    }
}

struct WrongUse {
    std::string name;
    QStringList arguments;
    std::string errors;
};

class WrongCommandLine : public CommandLine, public ::testing::WithParamInterface<WrongUse> {};

TEST_P(WrongCommandLine, EndsWithStatusTwoAndChangesNothing) {
    const ProgramRun run = Start(GetParam().arguments);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, GetParam().errors);
    EXPECT_EQ(ReadFile(folder / "falsch"), Wrong());
    EXPECT_EQ(FilesInFolder(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Uses, WrongCommandLine,
    ::testing::Values(
        WrongUse{"NoFile", {"--fix-checksums"}, "Bitte gib mindestens einen Spielstand an.\n"},
        WrongUse{"BothOptions",
                 {"--check-checksums", "--fix-checksums", "falsch"},
                 "--check-checksums und --fix-checksums gehen nicht zusammen.\n"},
        WrongUse{"UnknownOption",
                 {"--fix-checksums", "--alles", "falsch"},
                 "Unbekannte Option 'alles'.\n"},
        WrongUse{"UnknownOptionWithoutChecksumOption",
                 {"--alles", "falsch"},
                 "Unbekannte Option 'alles'.\n"},
        WrongUse{"UnknownShortOption", {"-x", "falsch"}, "Unbekannte Option 'x'.\n"},
        WrongUse{"CarListWithASaveGame",
                 {"--install-car-list", "gut", "falsch"},
                 "--install-car-list nimmt genau eine Wagenliste und geht mit keiner anderen "
                 "Option oder Datei zusammen.\n"},
        WrongUse{"CarListWithAChecksumOption",
                 {"--install-car-list", "gut", "--check-checksums"},
                 "--install-car-list nimmt genau eine Wagenliste und geht mit keiner anderen "
                 "Option oder Datei zusammen.\n"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolbenhub::test
