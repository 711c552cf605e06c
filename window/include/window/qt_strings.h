#pragma once

// Texts and paths between the editor's UTF-8 strings and Qt's.

#include <QString>
#include <filesystem>
#include <string_view>

#include "editor/save_game_chooser.h"

namespace kolbenhub {

QString ToQString(std::string_view utf8);
std::filesystem::path ToPath(const QString& path);
QString QStringFromPath(const std::filesystem::path& path);
// A file named by its path, as the dialog names the one the player chose.
ChosenFile ChosenFileAt(const QString& path);

}  // namespace kolbenhub
