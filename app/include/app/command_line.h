#pragma once

// The program's command line, after Qt's conventions: `kolbenhub [Datei]` starts the window,
// the checksum options work on save games and --list-saves lists them, without a window and
// without a display, and `--help` and `--version` say what the program is.

#include <QStringList>
#include <filesystem>
#include <optional>

namespace kolbenhub {

// Whether the arguments ask for something the command line does alone: the checksum options,
// the help and the version, or any other option but Qt's own, which the command line reports
// as unknown, display or not. Read before any application object exists: the window's needs a
// display.
bool RunsWithoutWindow(int argc, char** argv);

// Checks or corrects the checksums of the named save games, lists the player's save games,
// adopts a car list, or prints the help or the version.
// Returns the program's exit status.
int RunCommandLine(int argc, char** argv);

// The save game the window's command line names (`arguments` are the program's, its own name
// first): nothing when it names none, or holds an option the window does not know, which has
// then been reported on the error output.
struct WindowArguments {
    bool valid = true;
    std::optional<std::filesystem::path> saveGame;
};
WindowArguments ReadWindowArguments(const QStringList& arguments);

}  // namespace kolbenhub
