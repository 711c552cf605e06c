// "Spielstand laden": where the player's save games are found, the list of them; else, and on
// "Andere Datei…", the open-file dialog. Whichever way a save game is chosen, it is opened the
// same way.

#include <variant>
#include <vector>

#include "editor/save_game_browser.h"
#include "format/backup.h"
#include "format/save_game_list.h"
#include "window/dialogs.h"
#include "window/main_window.h"
#include "window/save_folder_memory.h"

namespace kolbenhub {

// Looked for only now, never at start-up: the player may have played since.
void MainWindow::ChooseSaveGameToOpen() {
    std::vector<ListedSaveGame> found = FindSaveGames(SaveGamePlacesOfThisPlayer());
    if (found.empty()) {
        OpenFromFileDialog();
        return;
    }
    SaveGameBrowser browser(editor_.Session().cars, std::move(found));
    // The newest is chosen at first, so that Return opens it.
    browser.ChooseSaveGame(0);
    for (;;) {
        const SaveGamesChoice choice = dialogs_.ChooseFromSaveGames(this, browser);
        if (std::holds_alternative<OpenChosenSaveGame>(choice)) {
            if (const std::optional<ChosenFile> file = browser.ChosenSaveGame()) {
                OpenSaveGame(*file);
            }
        } else if (const auto* restore = std::get_if<RestoreChosenBackup>(&choice)) {
            // A player who says no to the question is back in the list, as it was.
            if (!RestoreBackup(browser, restore->backup)) {
                continue;
            }
        } else if (std::holds_alternative<OpenOtherFile>(choice)) {
            OpenFromFileDialog();
        }
        return;
    }
}

void MainWindow::OpenFromFileDialog() {
    if (const std::optional<ChosenFile> file = dialogs_.ChooseSaveGame(this)) {
        OpenSaveGame(*file);
    }
}

bool MainWindow::RestoreBackup(const SaveGameBrowser& browser,
                               const std::filesystem::path& backup) {
    const std::optional<ChosenFile> save = browser.ChosenSaveGame();
    if (!save || !dialogs_.Ask(this, messages::RestoreQuestion(save->path, backup,
                                                               NextBackupName(save->path)))) {
        return false;
    }
    AfterOpening(*save, editor_.RestoreBackup(*save, backup, browser.ChosenBytes()));
    return true;
}

void MainWindow::AfterOpening(const ChosenFile& file, Opening opening) {
    if (opening.opened) {
        RememberSaveGameFolder(file.path);
        RememberOpenedSaveGame(file.path);
    }
    AfterAct(std::move(opening.told));
}

}  // namespace kolbenhub
