/*
 * Starts a program as a child process, waits for its end and returns its exit status, both output
 * streams and whether it crashed or was killed. The environment is built in layers: the system's,
 * then without the display variables, then with home and settings in the given folder, then the
 * caller's entries. RunProgram is the stricter entry, which also fails the test if a signal ended
 * the run.
 */
#include "app/program_run.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "qt_text/qt_strings.h"

namespace kolbenhub::test {

namespace {

// The printed lines, each ending in '\n': on Windows, where every line ends in CR LF as
// Windows' programs write them, once that has been checked.
std::string Lines(std::string printed) {
#ifdef _WIN32
    std::string lines;
    for (const char c : printed) {
        if (c == '\n') {
            EXPECT_TRUE(lines.ends_with('\r')) << "a line without CR: " << lines;
            // Only the CR directly before a line feed is dropped; one elsewhere in a line stays
            // visible to the test.
            if (lines.ends_with('\r')) {
                lines.pop_back();
            }
        }
        lines += c;
    }
    return lines;
#else
    return printed;
#endif
}

}  // namespace

ProgramRun RunProgramThatMayBeKilled(const QString& program, const QStringList& arguments,
                                     const std::filesystem::path& folder,
                                     const QProcessEnvironment& environment) {
    QProcessEnvironment run = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        run.remove(QString::fromLatin1(name));
    }
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        run.insert(QString::fromLatin1(name), QStringFromPath(folder));
    }
    // Inserted last, so that a caller's XDG_DATA_HOME, for instance, wins over the folder set
    // above.
    run.insert(environment);
    QProcess process;
    process.setProcessEnvironment(run);
    process.setWorkingDirectory(QStringFromPath(folder));
    process.start(program, arguments);
    // False after 30 seconds or if the program could not be started; the test then fails, but the
    // function still returns what it has.
    EXPECT_TRUE(process.waitForFinished(30'000)) << process.errorString().toStdString();
    return {process.exitCode(), Lines(process.readAllStandardOutput().toStdString()),
            Lines(process.readAllStandardError().toStdString()),
            process.exitStatus() == QProcess::CrashExit};
}

ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                      const std::filesystem::path& folder, const QProcessEnvironment& environment) {
    ProgramRun run = RunProgramThatMayBeKilled(program, arguments, folder, environment);
    EXPECT_FALSE(run.killed);
    return run;
}

}  // namespace kolbenhub::test
