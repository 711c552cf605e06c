#include "window/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace kolbenhub {

bool LoadGermanQtTranslations(QCoreApplication& app) {
    const QLocale german(QLocale::German, QLocale::Germany);
    // Dates and file sizes in the file dialog, too.
    QLocale::setDefault(german);
    auto translator = std::make_unique<QTranslator>(&app);
    if (!translator->load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    translator.release();  // owned by the application from here on
    return true;
}

}  // namespace kolbenhub
