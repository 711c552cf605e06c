#pragma once

// Texts and paths between the editor's UTF-8 strings and Qt's.

#include <QString>
#include <QStringList>
#include <filesystem>
#include <string_view>

namespace kolbenhub {

QString ToQString(std::string_view utf8);
// A path from Qt's text, or from an argument as ProgramArguments gives it.
std::filesystem::path ToPath(const QString& path);
QString QStringFromPath(const std::filesystem::path& path);

// The program's arguments, its own name first, as the command line's parser reads them, once
// the application has taken its own options from `argv`. On Linux each is taken from the bytes
// the system gave: in a name that is no UTF-8 (from a medium mounted with another character
// set) every byte beyond ASCII stays a character of its own, which ToPath turns back into that
// byte. On Windows the system gives them as text.
QStringList ProgramArguments(int argc, char** argv);

}  // namespace kolbenhub
