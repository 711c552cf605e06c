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
};

// Runs `program` in `folder`, which is also its home and its settings' and data's place, so
// that it never reaches the player's own; `environment` adds to or overrides that.
ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                      const std::filesystem::path& folder,
                      const QProcessEnvironment& environment = {});

}  // namespace kolbenhub::test
