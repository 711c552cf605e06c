#pragma once

// Keeps the window tests away from the player's own per-user places.

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <optional>

#include "qt_text/qt_strings.h"
#include "qt_text/user_places.h"

namespace kolbenhub::test {

// For a whole test run, made in main before the application: a home folder of the run's own,
// removed at its end, and the settings in Qt's test place inside it.
class RunUserFolders {
public:
    RunUserFolders() {
        qputenv("HOME", QFile::encodeName(home_.path()));
        QStandardPaths::setTestModeEnabled(true);
#ifdef _WIN32
        // Windows keeps the settings in the registry, where every run and the program itself
        // would share them: this run's go into a file in its own home folder.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home_.path());
#endif
        NameProgramForSettings();
        // The settings keep the place they find first for the whole run; a test that later
        // fakes another home folder must not move them there.
        QSettings().sync();
    }

private:
    QTemporaryDir home_;
};

// An environment variable set, or removed, for the object's life.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<QByteArray>& value) : name_(name) {
        if (qEnvironmentVariableIsSet(name)) {
            previous_ = qgetenv(name);
        }
        Set(value);
    }
    ~ScopedVariable() { Set(previous_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<QByteArray>& value) {
        if (value) {
            qputenv(name_, *value);
        } else {
            qunsetenv(name_);
        }
    }

    const char* name_;
    std::optional<QByteArray> previous_;
};

// A fake home folder for one test, with no Wine prefix named in the environment.
class FakeHome {
public:
    explicit FakeHome(const std::filesystem::path& folder)
        : home_("HOME", QFile::encodeName(QStringFromPath(folder))),
          winePrefix_("WINEPREFIX", std::nullopt) {}

private:
    ScopedVariable home_;
    ScopedVariable winePrefix_;
};

}  // namespace kolbenhub::test
