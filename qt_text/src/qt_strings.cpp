#include "qt_text/qt_strings.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>

namespace kolbenhub {

#ifndef _WIN32
namespace {

// The bytes beyond ASCII of an argument that is no UTF-8 stand for themselves in its text as
// these characters, lone surrogates, which no UTF-8 ever decodes to.
constexpr char16_t kEscapedBytes = 0xDC00;

bool IsEscapedByte(QChar c) {
    return c.unicode() >= kEscapedBytes + 0x80 && c.unicode() <= kEscapedBytes + 0xFF;
}

QString ArgumentText(const QByteArray& bytes) {
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() == bytes) {
        return text;
    }
    QString escaped;
    escaped.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        escaped.append(value < 0x80 ? QChar(value) : QChar(char16_t(kEscapedBytes + value)));
    }
    return escaped;
}

std::string EscapedBytes(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        bytes.push_back(
            static_cast<char>(IsEscapedByte(c) ? c.unicode() - kEscapedBytes : c.unicode()));
    }
    return bytes;
}

}  // namespace
#endif

QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::filesystem::path ToPath(const QString& path) {
#ifdef _WIN32
    // Qt hands out forward slashes; messages show the path the way Windows writes it.
    return std::filesystem::path(path.toStdWString()).make_preferred();
#else
    if (std::any_of(path.begin(), path.end(), IsEscapedByte)) {
        return std::filesystem::path(EscapedBytes(path));
    }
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

QStringList ProgramArguments([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef _WIN32
    return QCoreApplication::arguments();
#else
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(ArgumentText(QByteArray(argv[i])));
    }
    return arguments;
#endif
}

}  // namespace kolbenhub
