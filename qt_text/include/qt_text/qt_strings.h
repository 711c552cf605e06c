#pragma once

// Texts and paths between the editor's UTF-8 strings and Qt's.

#include <QString>
#include <filesystem>
#include <string_view>

namespace kolbenhub {

QString ToQString(std::string_view utf8);
std::filesystem::path ToPath(const QString& path);
QString QStringFromPath(const std::filesystem::path& path);

}  // namespace kolbenhub
