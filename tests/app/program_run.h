#pragma once

// The program run as a player's script runs it: a process of its own, with no display at all.

#include <QProcessEnvironment>
#include <QStringList>
#include <filesystem>
#include <string>

namespace kolbenhub::test {

struct ProgramRun {
    int exitStatus = -1;
    std::string output;
    std::string errors;
    bool killed = false;  // ended by a signal rather than by itself
};

// Runs `program` in `folder`, which is also its home and its settings' and data's place, so
// that it never reaches the player's own; `environment` adds to or overrides that.
ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                      const std::filesystem::path& folder,
                      const QProcessEnvironment& environment = {});
// The same for a run that a signal may end; `killed` tells whether one did.
ProgramRun RunProgramThatMayBeKilled(const QString& program, const QStringList& arguments,
                                     const std::filesystem::path& folder,
                                     const QProcessEnvironment& environment = {});

}  // namespace kolbenhub::test
