/*
 * Makes a chosen path absolute, removes its dot segments and pairs it with the bare file name.
 */
#include "window/chosen_file.h"

#include <QDir>
#include <QFileInfo>

#include "qt_text/qt_strings.h"

namespace kolbenhub {

ChosenFile ChosenFileAt(const QString& path) {
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return ChosenFile{ToPath(full), QFileInfo(full).fileName().toStdString()};
}

}  // namespace kolbenhub
