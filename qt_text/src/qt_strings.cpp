#include "qt_text/qt_strings.h"

#include <QFile>

namespace kolbenhub {

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::filesystem::path ToPath(const QString& path) {
#ifdef _WIN32
    // Qt hands out forward slashes; messages show the path the way Windows writes it.
    return std::filesystem::path(path.toStdWString()).make_preferred();
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString QStringFromPath(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

}  // namespace kolbenhub
