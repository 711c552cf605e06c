#include "qt_text/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace kolbenhub {

namespace {

// A program linked with a static Qt carries Qt's translations in itself; otherwise they lie
// where Qt was installed.
QString TranslationsFolder() {
    const QString builtIn = QStringLiteral(":/translations");
    return QDir(builtIn).exists() ? builtIn : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

}  // namespace

bool LoadGermanQtTranslations(QCoreApplication& app) {
    const QLocale german(QLocale::German, QLocale::Germany);
    // Dates and file sizes in the file dialog, too.
    QLocale::setDefault(german);
    auto translator = std::make_unique<QTranslator>(&app);
    if (!translator->load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                          TranslationsFolder()) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    translator.release();  // owned by the application from here on
    return true;
}

}  // namespace kolbenhub
