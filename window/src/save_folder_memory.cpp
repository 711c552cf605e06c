#include "window/save_folder_memory.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "format/save_folder.h"
#include "qt_text/qt_strings.h"

namespace kolbenhub {

namespace {

const QString kSaveGameFolderKey = QStringLiteral("SaveGameFolder");

SaveFolderPlaces PlacesOfThisPlayer() {
    SaveFolderPlaces places;
    places.remembered = RememberedSaveGameFolder();
    places.home = ToPath(QDir::homePath());
#ifdef Q_OS_WIN
    // Qt asks Windows for the Documents known folder, wherever the player has moved it.
    places.documents = ToPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
#endif
    if (const QString prefix = qEnvironmentVariable("WINEPREFIX"); !prefix.isEmpty()) {
        places.winePrefix = ToPath(prefix);
    }
    return places;
}

}  // namespace

void RememberSaveGameFolder(const std::filesystem::path& saveGame) {
    QSettings().setValue(kSaveGameFolderKey, QStringFromPath(saveGame.parent_path()));
}

std::optional<std::filesystem::path> RememberedSaveGameFolder() {
    const QString remembered = QSettings().value(kSaveGameFolderKey).toString();
    if (remembered.isEmpty()) {
        return std::nullopt;
    }
    return ToPath(remembered);
}

QString DialogStartFolder() {
    return QStringFromPath(StartFolder(PlacesOfThisPlayer()));
}

}  // namespace kolbenhub
