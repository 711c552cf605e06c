/*
 * Sorts out whether the arguments need a window, and parses and carries out those that do not.
 * RunsWithoutWindow scans the raw arguments, while RunCommandLine and ReadWindowArguments parse
 * them with the same ProgramParser. RunInstallCarList, RunRestoreBackup and RunChecksums first
 * refuse combinations they cannot carry out, then let the command's own function do the work,
 * print its report and return its exit status.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/car_list_command.h"
#include "app/checksum_command.h"
#include "app/console_output.h"
#include "app/restore_command.h"
#include "qt_text/qt_strings.h"
#include "qt_text/qt_translations.h"
#include "qt_text/user_places.h"
#include "texts/texts.h"
#include "texts/version.h"

namespace kolbenhub {

namespace {

// The names carry no dashes, as QCommandLineOption expects them.
constexpr std::string_view kCheckName = "check-checksums";
constexpr std::string_view kFixName = "fix-checksums";
constexpr std::string_view kInstallCarListName = "install-car-list";
constexpr std::string_view kRestoreBackupName = "restore-backup";

void PrintTo(std::FILE* stream, const QString& text) {
    Print(stream, text.toStdString());  // UTF-8
}

// The options QApplication takes off the command line itself, as Qt 6.4 does: with one dash or
// two and the value apart, and only those marked also with the value after '='. Any other form
// stays among the arguments, and the command line reports it as unknown.
struct QtWindowOption {
    std::string_view name;
    bool valueAfterEquals = false;
};

constexpr std::array<QtWindowOption, 21> kQtWindowOptions = {{
    {"platform"},
    {"platformpluginpath"},
    {"platformtheme"},
    {"plugin"},
    {"qmljsdebugger", true},
    {"qwindowgeometry"},
    {"qwindowicon"},
    {"qwindowtitle"},
    {"reverse"},
    {"session"},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount"},
    // Taken only by Qt's X11 platform; on the others they stay, and the window reports them.
    {"display"},
    {"geometry"},
    {"title"},
    {"icon"},
    {"name"},
    {"visual"},
    {"nograb"},
    {"dograb"},
}};

// Expects an argument that starts with a dash and has more after it. For "--style=fusion" the name
// is "style", which may carry its value after '=', so it is Qt's; "--platform=xcb" is found too
// but may not, so it is not. Without '=' the whole rest is the name.
bool IsQtWindowOption(std::string_view argument) {
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const auto option = std::ranges::find(kQtWindowOptions, name, &QtWindowOption::name);
    return option != kQtWindowOptions.end() &&
           (equals == std::string_view::npos || option->valueAfterEquals);
}

// The one definition of the program's own options, used with and without a window. The option
// objects stay members so that callers ask for them by object instead of spelling the names again.
struct ProgramParser {
    // The members declared below are initialised before this body runs, so the options are
    // complete when they are added.
    ProgramParser() {
        parser.setApplicationDescription(ToQString(command_line::kDescription));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(check);
        parser.addOption(fix);
        parser.addOption(installCarList);
        parser.addOption(restoreBackup);
        parser.addPositionalArgument(ToQString(command_line::kFileArgument),
                                     ToQString(command_line::kFileDescription),
                                     ToQString(command_line::kFileSyntax));
    }

    // False, with the reason on the error output, for options the program does not know.
    bool Parse(const QStringList& arguments) {
        // Unlike process, parse neither prints nor ends the program on an error, so the caller
        // picks the exit status.
        if (parser.parse(arguments)) {
            return true;
        }
        PrintTo(stderr, parser.errorText() + QLatin1Char('\n'));
        return false;
    }

    QCommandLineParser parser;
    const QCommandLineOption check{ToQString(kCheckName), ToQString(command_line::kCheckOption)};
    const QCommandLineOption fix{ToQString(kFixName), ToQString(command_line::kFixOption)};
    // The third argument names a value, which makes the option take one. The checksum options have
    // none and work on the positional files instead.
    const QCommandLineOption installCarList{ToQString(kInstallCarListName),
                                            ToQString(command_line::kInstallCarListOption),
                                            ToQString(command_line::kFileArgument)};
    const QCommandLineOption restoreBackup{ToQString(kRestoreBackupName),
                                           ToQString(command_line::kRestoreBackupOption),
                                           ToQString(command_line::kBackupArgument)};
};

void PrintReport(const CommandReport& report) {
    Print(stdout, report.output);
    Print(stderr, report.errors);
}

// A line on the error output for a command line the program cannot follow.
int Refuse(std::string_view reason) {
    PrintTo(stderr, ToQString(reason) + QLatin1Char('\n'));
    return kExitTrouble;
}

int RunInstallCarList(const ProgramParser& program) {
    const QCommandLineParser& parser = program.parser;
    // The restore option is not checked here because RunCommandLine looks for it first, and
    // RunRestoreBackup refuses the two together. A repeated option is refused because value
    // returns only the last one, and the earlier file would be dropped unnoticed.
    if (parser.isSet(program.check) || parser.isSet(program.fix) ||
        !parser.positionalArguments().isEmpty() ||
        parser.values(program.installCarList).size() > 1) {
        return Refuse(command_line::kCarListAlone);
    }
    NameProgramForSettings();
    const CommandReport report =
        InstallCarList(SystemDisk(), ToPath(parser.value(program.installCarList)), OwnDataFolder());
    PrintReport(report);
    return report.exitStatus;
}

int RunRestoreBackup(const ProgramParser& program) {
    const QCommandLineParser& parser = program.parser;
    if (parser.isSet(program.check) || parser.isSet(program.fix) ||
        parser.isSet(program.installCarList) || !parser.positionalArguments().isEmpty() ||
        parser.values(program.restoreBackup).size() > 1) {
        return Refuse(command_line::kRestoreAlone);
    }
    const CommandReport report =
        RestoreBackupFile(SystemDisk(), ToPath(parser.value(program.restoreBackup)));
    PrintReport(report);
    return report.exitStatus;
}

int RunChecksums(const ProgramParser& program) {
    const bool check = program.parser.isSet(program.check);
    // Checking only reads while fixing may write, so the two together are refused rather than one
    // being preferred.
    if (check && program.parser.isSet(program.fix)) {
        return Refuse(command_line::kBothOptions);
    }
    const QStringList files = program.parser.positionalArguments();
    if (files.isEmpty()) {
        return Refuse(command_line::kNoFile);
    }
    std::vector<std::filesystem::path> saves;
    for (const QString& file : files) {
        saves.push_back(ToPath(file));
    }
    const CommandReport report = RunChecksumCommand(
        check ? ChecksumCommand::Check : ChecksumCommand::Fix, saves, SystemDisk());
    PrintReport(report);
    return report.exitStatus;
}

}  // namespace

// Goes by the first argument that decides: "-style fusion game" passes over Qt's option, its value
// and the file name and gives false, while "game --check-checksums" gives true. A single "-"
// counts as a file name.
bool RunsWithoutWindow(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") {
            return false;  // file names follow
        }
        if (argument.size() > 1 && argument.front() == '-' && !IsQtWindowOption(argument)) {
            return true;
        }
    }
    return false;
}

int RunCommandLine(int argc, char** argv) {
    // Comes before the parser, whose error text would otherwise have no console to appear on when
    // started from one on Windows.
    UseStartingConsole();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(ToQString(kVersion));
    LoadGermanQtTranslations(app);
    ProgramParser program;
    if (!program.Parse(ProgramArguments(argc, argv))) {
        return kExitTrouble;
    }
    // Printed here rather than by Qt, which on Windows shows them in a message box.
    if (program.parser.isSet(QStringLiteral("help"))) {
        PrintTo(stdout, program.parser.helpText());
        return kExitFine;
    }
    if (program.parser.isSet(QStringLiteral("version"))) {
        PrintTo(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                            QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return kExitFine;
    }
    // The restore must stay ahead of the adoption, since only RunRestoreBackup refuses the two
    // together.
    if (program.parser.isSet(program.restoreBackup)) {
        return RunRestoreBackup(program);
    }
    if (program.parser.isSet(program.installCarList)) {
        return RunInstallCarList(program);
    }
    return RunChecksums(program);
}

WindowArguments ReadWindowArguments(const QStringList& arguments) {
    ProgramParser program;
    if (!program.Parse(arguments)) {
        return {false, std::nullopt};
    }
    const QStringList files = program.parser.positionalArguments();
    // Only the first of several files is taken; the others are ignored.
    return {true, files.isEmpty() ? std::nullopt : std::optional(ToPath(files.first()))};
}

}  // namespace kolbenhub
