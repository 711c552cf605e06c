#pragma once

// The boxes the window shows the player: a message to confirm, a question, the list of the
// player's save games, and the open-file dialog with the folder it starts in. Qt's in the
// program, plain data in the tests. Each box is shown over `window`, the one it belongs to;
// before the window exists, over none.

#include <filesystem>
#include <optional>
#include <variant>

#include "editor/chosen_file.h"
#include "texts/texts.h"

class QWidget;

namespace kolbenhub {

class SaveGameBrowser;

// What the player did in the list of save games. Which save game is the browser's chosen one.
struct OpenChosenSaveGame {};
struct RestoreChosenBackup {
    std::filesystem::path backup;
};
struct OpenOtherFile {};
struct LeaveSaveGames {};
using SaveGamesChoice =
    std::variant<LeaveSaveGames, OpenChosenSaveGame, RestoreChosenBackup, OpenOtherFile>;

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box with the information icon and one OK button.
    virtual void Inform(QWidget* window, const Message& message) = 0;
    // A modal question with Yes and No; true for yes.
    virtual bool Ask(QWidget* window, const Message& question) = 0;
    // The open-file dialog; nothing when the player cancels it. It starts in the folder of the
    // save game opened last, also in later runs of the program (save_folder_memory.h).
    virtual std::optional<ChosenFile> ChooseSaveGame(QWidget* window) = 0;
    // The list of the save games found, "Spielstände", drawn from the browser, which the
    // player's choice of a save game changes.
    virtual SaveGamesChoice ChooseFromSaveGames(QWidget* window, SaveGameBrowser& browser) = 0;
};

}  // namespace kolbenhub
