// The program's command line, run as a player's script runs it: a process of its own, with no
// display at all, in a folder of save games.

#include "app/command_line.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <ostream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "format/save_checksums.h"
#include "qt_text/qt_strings.h"
#include "support/file_bytes.h"
#include "support/printers.h"
#include "support/sample_save.h"
#include "support/save_builder.h"
#include "testkit/temp_folder.h"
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
        return RunProgram(QStringLiteral(KOLBENHUB_PROGRAM), arguments, folder.Path());
    }

    // Runs the program's start with the window on Qt's offscreen platform, up to the shown
    // window, whose title it prints (window_start_probe.cpp); otherwise as Start.
    ProgramRun StartWindow(const QStringList& arguments) const {
        QProcessEnvironment offscreen;
        offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return RunProgram(QStringLiteral(KOLBENHUB_WINDOW_START_PROBE), arguments, folder.Path(),
                          offscreen);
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

#ifndef _WIN32
// Checking and fixing alike: what stands under a name that is no file is said, and a pipe does
// not hold the program up.
class UnreadableFileCommand : public CommandLine,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(UnreadableFileCommand, NamesWhyAFileCannotBeRead) {
    fs::create_directory(folder / "ordner");
    ASSERT_EQ(mkfifo((folder / "rohr").c_str(), 0600), 0);
    const ProgramRun run =
        Start({QString::fromLatin1(GetParam()), QStringLiteral("ordner"), QStringLiteral("rohr")});
    const std::string unchanged =
        std::string(GetParam()) == "--fix-checksums" ? " Es wurde nichts geändert." : "";
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors,
              "ordner: Die Datei konnte nicht gelesen werden. Unter diesem Namen liegt ein "
              "Ordner." +
                  unchanged +
                  "\nrohr: Die Datei konnte nicht gelesen werden. Unter diesem Namen liegt "
                  "keine gewöhnliche Datei (z. B. eine Pipe)." +
                  unchanged + "\n");
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "ordner.~1")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "rohr.~1")));
}

INSTANTIATE_TEST_SUITE_P(Commands, UnreadableFileCommand,
                         ::testing::Values("--check-checksums", "--fix-checksums"),
                         [](const auto& info) {
                             return std::string(info.param).substr(2, 5) == "check" ? "Check"
                                                                                    : "Fix";
                         });

// A name from a medium mounted with a Latin-1 character set: its bytes are no UTF-8, and the
// program must hand them to the system as it got them. A shell passes the byte, as a script
// does.
TEST_F(CommandLine, CheckFindsAFileWhoseNameIsNoUtf8) {
    WriteFile(folder / fs::path(std::string("Spiel\xE9")), kHolding);
    const ProgramRun run =
        RunProgram(QStringLiteral("/bin/sh"),
                   {QStringLiteral("-c"),
                    QStringLiteral("exec \"$0\" --check-checksums \"$(printf 'Spiel\\351')\""),
                    QStringLiteral(KOLBENHUB_PROGRAM)},
                   folder.Path());
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_EQ(run.output, "Spiel\xE9: Die Prüfsummen stimmen.\n");
}
#endif

// A ".." after a symbolic link leads where the system takes it: out of the link's target.
TEST_F(CommandLine, CheckFollowsALinkBeforeItsDotDot) {
    fs::create_directories(folder / "tief" / "innen");
    std::error_code error;
    fs::create_directory_symlink(fs::path("tief") / "innen", folder / "verweis", error);
    if (error) {
        GTEST_SKIP() << "this system makes no symbolic links here: " << error.message();
    }
    WriteFile(folder / "tief" / "Spiel02", kHolding);
    WriteFile(folder / "Spiel02", std::string(100, 'x'));
    const ProgramRun run =
        Start({QStringLiteral("--check-checksums"), QStringLiteral("verweis/../Spiel02")});
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    // Windows writes the name with its own separators.
    const std::u8string named = fs::path("verweis/../Spiel02").make_preferred().u8string();
    EXPECT_EQ(run.output, std::string(named.begin(), named.end()) + ": Die Prüfsummen stimmen.\n");
}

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
          "Prüft, ob die Prüfsummen der", "Übernimmt die Datei als eigene", "--list-saves",
          "Listet die Spielstände auf"}) {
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
                 "Option oder Datei zusammen.\n"},
        // Qt's options in forms QApplication leaves among the arguments: reported as any other
        // unknown option, display or not.
        WrongUse{"QtOptionWithAValueAfterEquals",
                 {"--platform=offscreen", "falsch"},
                 "Unbekannte Option 'platform'.\n"},
        WrongUse{"QtOptionOfX11WithAValueAfterEquals",
                 {"--display=:0", "falsch"},
                 "Unbekannte Option 'display'.\n"},
        WrongUse{"SyncWhichQtNoLongerTakes", {"--sync", "falsch"}, "Unbekannte Option 'sync'.\n"},
        // One dash and several letters: Qt's parser takes them for short options, one a letter.
        WrongUse{"SyncWithOneDash", {"-sync", "falsch"}, "Unbekannte Optionen: s, y, n, c.\n"}),
    [](const auto& info) { return info.param.name; });

// Qt's own options as QApplication takes them off the command line, as measured with Qt 6.4
// offscreen and on X11: each with one dash or two and its value apart, only those marked also
// with the value after '='. Any other form stays among the arguments. The X11 ones are taken
// only by Qt's X11 platform.
struct QtOption {
    std::string name;
    std::string value;  // none: the option takes no value
    bool valueAfterEquals = false;
};

const std::vector<QtOption> kQtOptions = {
    {"platform", "offscreen"},
    {"platformpluginpath", "plugins"},
    {"platformtheme", "gnome"},
    {"plugin", "evdevtablet"},
    {"qmljsdebugger", "port:3768", true},
    {"qwindowgeometry", "640x480+10+10"},
    {"qwindowicon", "kolbenhub.png"},
    {"qwindowtitle", "Titel"},
    {"reverse", ""},
    {"session", "sitzung"},
    {"style", "fusion", true},
    {"stylesheet", "skin.qss", true},
    {"widgetcount", ""},
};
const std::vector<QtOption> kQtX11Options = {
    {"display", ":0"},     {"geometry", "640x480"}, {"title", "Titel"}, {"icon", "kolbenhub.png"},
    {"name", "kolbenhub"}, {"visual", "TrueColor"}, {"nograb", ""},     {"dograb", ""},
};

struct QtOptionForm {
    std::string name;
    QStringList arguments;
};

void PrintTo(const QtOptionForm& form, std::ostream* out) {
    *out << form.name;
}

// Every form of the options: with one dash and two, the value apart and, where QApplication
// takes that, after '='.
std::vector<QtOptionForm> FormsTaken(const std::vector<QtOption>& options) {
    std::vector<QtOptionForm> forms;
    for (const QtOption& option : options) {
        for (const std::string& dashes : {std::string("-"), std::string("--")}) {
            const std::string name = (dashes == "-" ? "OneDash" : "TwoDashes") + option.name;
            const QString flag = QString::fromStdString(dashes + option.name);
            if (option.value.empty()) {
                forms.push_back({name, {flag}});
                continue;
            }
            const QString value = QString::fromStdString(option.value);
            forms.push_back({name + "Apart", {flag, value}});
            if (option.valueAfterEquals) {
                forms.push_back({name + "AfterEquals", {flag + QLatin1Char('=') + value}});
            }
        }
    }
    return forms;
}

// The forms QApplication leaves among the arguments: the value after '=' where it takes it
// only apart.
std::vector<QtOptionForm> FormsLeft(const std::vector<QtOption>& options) {
    std::vector<QtOptionForm> forms;
    for (const QtOption& option : options) {
        if (option.value.empty() || option.valueAfterEquals) {
            continue;
        }
        for (const std::string& dashes : {std::string("-"), std::string("--")}) {
            forms.push_back({(dashes == "-" ? "OneDash" : "TwoDashes") + option.name,
                             {QString::fromStdString(dashes + option.name + "=" + option.value)}});
        }
    }
    return forms;
}

// The program's arguments as main() gets them, its own name first.
class MainArguments {
public:
    explicit MainArguments(const QStringList& arguments) {
        texts_.push_back("kolbenhub");
        for (const QString& argument : arguments) {
            texts_.push_back(argument.toStdString());
        }
        for (std::string& text : texts_) {
            pointers_.push_back(text.data());
        }
        pointers_.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(texts_.size()); }
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
};

class QtOptionOfTheWindow : public ::testing::TestWithParam<QtOptionForm> {};

// The option's arguments with the save game after them, or before them.
QStringList WithSaveGame(QStringList arguments, const QString& saveGame, bool saveGameFirst) {
    arguments.insert(saveGameFirst ? 0 : arguments.size(), saveGame);
    return arguments;
}

const char* SaveGamePlace(bool saveGameFirst) {
    return saveGameFirst ? "the save game first" : "the save game last";
}

TEST_P(QtOptionOfTheWindow, StartsTheWindowBeforeAndAfterTheSaveGame) {
    for (const bool saveGameFirst : {false, true}) {
        SCOPED_TRACE(SaveGamePlace(saveGameFirst));
        MainArguments main(
            WithSaveGame(GetParam().arguments, QStringLiteral("Spiel01"), saveGameFirst));
        EXPECT_FALSE(RunsWithoutWindow(main.argc(), main.argv()));
    }
}

TEST_P(QtOptionOfTheWindow, LeavesTheChecksumOptionsToTheCommandLine) {
    MainArguments main(QStringList{QStringLiteral("--check-checksums")}
                       << GetParam().arguments << QStringLiteral("Spiel01"));
    EXPECT_TRUE(RunsWithoutWindow(main.argc(), main.argv()));
}

INSTANTIATE_TEST_SUITE_P(Qt, QtOptionOfTheWindow, ::testing::ValuesIn(FormsTaken(kQtOptions)),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(QtX11, QtOptionOfTheWindow, ::testing::ValuesIn(FormsTaken(kQtX11Options)),
                         [](const auto& info) { return info.param.name; });

// QApplication leaves them, and the command line reports them, display or not.
class QtOptionFormLeft : public ::testing::TestWithParam<QtOptionForm> {};

TEST_P(QtOptionFormLeft, RunsWithoutWindow) {
    MainArguments main(QStringList(GetParam().arguments) << QStringLiteral("Spiel01"));
    EXPECT_TRUE(RunsWithoutWindow(main.argc(), main.argv()));
}

INSTANTIATE_TEST_SUITE_P(Qt, QtOptionFormLeft, ::testing::ValuesIn(FormsLeft(kQtOptions)),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(QtX11, QtOptionFormLeft, ::testing::ValuesIn(FormsLeft(kQtX11Options)),
                         [](const auto& info) { return info.param.name; });

class QtOptionOnTheCommandLine : public CommandLine,
                                 public ::testing::WithParamInterface<QtOptionForm> {};

// What the player sees: the window opens the save game named beside Qt's option, and nothing
// is reported.
TEST_P(QtOptionOnTheCommandLine, WindowOpensTheSaveGameNamedBesideIt) {
    for (const bool saveGameFirst : {false, true}) {
        SCOPED_TRACE(SaveGamePlace(saveGameFirst));
        const ProgramRun run =
            StartWindow(WithSaveGame(GetParam().arguments, QStringLiteral("gut"), saveGameFirst));
        EXPECT_EQ(run.exitStatus, 0) << run.errors;
        EXPECT_EQ(run.output, "NFSMW Kolbenhub " + std::string(kVersion) + " [gut]\n");
        EXPECT_EQ(run.errors.find("Unbekannte Option"), std::string::npos) << run.errors;
    }
}

// The options the Qt we link takes on every platform: on the offscreen platform the X11 ones
// stay among the arguments, and the window's start reports them. The Windows build's Qt has no
// session management and leaves -session, which Windows never passes.
std::vector<QtOption> QtOptionsOfTheLinkedQt() {
    std::vector<QtOption> options = kQtOptions;
#ifdef _WIN32
    std::erase_if(options, [](const QtOption& option) { return option.name == "session"; });
#endif
    return options;
}

INSTANTIATE_TEST_SUITE_P(Qt, QtOptionOnTheCommandLine,
                         ::testing::ValuesIn(FormsTaken(QtOptionsOfTheLinkedQt())),
                         [](const auto& info) { return info.param.name; });

class QtX11OptionOffscreen : public CommandLine,
                             public ::testing::WithParamInterface<QtOptionForm> {};

// Only Qt's X11 platform takes these options; offscreen they stay among the arguments, where
// the window's start cannot read them: it says why and ends with status 2 before any window,
// the save game named beside them as it was.
TEST_P(QtX11OptionOffscreen, EndsTheWindowsStartWithStatusTwoAndTheReason) {
    const ProgramRun run =
        StartWindow(QStringList(GetParam().arguments) << QStringLiteral("falsch"));
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_NE(run.errors.find("Unbekannte Option"), std::string::npos) << run.errors;
    EXPECT_EQ(ReadFile(folder / "falsch"), Wrong());
}

INSTANTIATE_TEST_SUITE_P(QtX11, QtX11OptionOffscreen,
                         ::testing::ValuesIn(FormsTaken(kQtX11Options)),
                         [](const auto& info) { return info.param.name; });

// The reason as the player reads it: with one dash, the parser takes the option for letters.
TEST_F(CommandLine, WindowStartWithAnX11DisplayOffscreenNamesWhatItCannotRead) {
    const ProgramRun run =
        StartWindow({QStringLiteral("-display"), QStringLiteral(":0"), QStringLiteral("gut")});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, "");
    EXPECT_NE(run.errors.find("Unbekannte Optionen: d, i, s, p, l, a, y.\n"), std::string::npos)
        << run.errors;
}

struct FileAfterDoubleDash {
    const char* name;
    const char* file;
};

void PrintTo(const FileAfterDoubleDash& after, std::ostream* out) {
    *out << after.name;
}

class SaveGameAfterDoubleDash : public CommandLine,
                                public ::testing::WithParamInterface<FileAfterDoubleDash> {};

// "--" ends the options: what follows is a save game for the window, even one whose name looks
// like an option, and the window only opens it.
TEST_P(SaveGameAfterDoubleDash, OpensInTheWindowAndStaysAsItWas) {
    const QString file = QString::fromUtf8(GetParam().file);
    WriteFile(folder / GetParam().file, Wrong());
    const ProgramRun run = StartWindow({QStringLiteral("--"), file});
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_EQ(run.output,
              "NFSMW Kolbenhub " + std::string(kVersion) + " [" + GetParam().file + "]\n");
    EXPECT_EQ(ReadFile(folder / GetParam().file), Wrong());
    EXPECT_FALSE(fs::exists(folder / (std::string(GetParam().file) + ".~1")));
}

INSTANTIATE_TEST_SUITE_P(Files, SaveGameAfterDoubleDash,
                         ::testing::Values(FileAfterDoubleDash{"Plain", "Spiel01"},
                                           FileAfterDoubleDash{"OneDash", "-Spiel01"},
                                           FileAfterDoubleDash{"LikeAnOption", "--fix-checksums"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kolbenhub::test
