/*
 * Keeps the last save game's folder and the list of opened save games in QSettings, and gathers
 * the places where save games may lie. QSettings is built without arguments, so the application's
 * organisation and name must be set before the first call. The dialog's start folder takes the
 * remembered folder into account, while the search for save games uses the opened files instead.
 */
#include "window/save_folder_memory.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "format/remembered_save_games.h"
#include "format/save_folder.h"
#include "qt_text/qt_strings.h"

namespace kolbenhub {

namespace {

const QString kSaveGameFolderKey = QStringLiteral("SaveGameFolder");
const QString kOpenedSaveGamesKey = QStringLiteral("OpenedSaveGames");

std::vector<std::filesystem::path> StoredOpenedSaveGames() {
    std::vector<std::filesystem::path> stored;
    // A key never written gives an empty list, so a first start yields no paths.
    for (const QString& path : QSettings().value(kOpenedSaveGamesKey).toStringList()) {
        stored.push_back(ToPath(path));
    }
    return stored;
}

// The places of the game's save folder, without the remembered folder.
SaveFolderPlaces GamePlacesOfThisPlayer() {
    SaveFolderPlaces places;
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

SaveFolderPlaces PlacesOfThisPlayer() {
    SaveFolderPlaces places = GamePlacesOfThisPlayer();
    places.remembered = RememberedSaveGameFolder();
    return places;
}

}  // namespace

void RememberSaveGameFolder(const std::filesystem::path& saveGame) {
    QSettings().setValue(kSaveGameFolderKey, QStringFromPath(saveGame.parent_path()));
}

std::optional<std::filesystem::path> RememberedSaveGameFolder() {
    const QString remembered = QSettings().value(kSaveGameFolderKey).toString();
    // A missing key reads as an empty string and counts as no folder.
    if (remembered.isEmpty()) {
        return std::nullopt;
    }
    return ToPath(remembered);
}

QString DialogStartFolder() {
    return QStringFromPath(StartFolder(PlacesOfThisPlayer()));
}

void RememberOpenedSaveGame(const std::filesystem::path& saveGame) {
    std::error_code error;
    // Made absolute, since a relative path would mean another file when the program next starts
    // elsewhere. The error code keeps a failure from throwing; the path is then stored as given.
    std::filesystem::path absolute = std::filesystem::absolute(saveGame, error);
    QStringList list;
    for (const std::filesystem::path& path :
         RememberOpened(StoredOpenedSaveGames(), error ? saveGame : absolute)) {
        list.append(QStringFromPath(path));
    }
    // Replaces the whole stored list with the one RememberOpened returned.
    QSettings().setValue(kOpenedSaveGamesKey, list);
}

SaveGamePlaces SaveGamePlacesOfThisPlayer() {
    // The filtered list is not written back, so an entry left out here stays stored.
    return {GamePlacesOfThisPlayer(), StillThere(StoredOpenedSaveGames())};
}

}  // namespace kolbenhub
