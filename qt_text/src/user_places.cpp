/*
 * Sets Qt's organization and application names, from which QStandardPaths builds the data folder,
 * so the naming has to come before the lookup.
 */
#include "qt_text/user_places.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include "qt_text/qt_strings.h"

namespace kolbenhub {

void NameProgramForSettings() {
    QCoreApplication::setOrganizationName(QStringLiteral("Kolbenhub"));
    QCoreApplication::setApplicationName(QStringLiteral("Kolbenhub"));
}

std::optional<std::filesystem::path> OwnDataFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Qt reports a location it cannot determine as an empty string.
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return ToPath(folder);
}

}  // namespace kolbenhub
