#pragma once

#include <QDialog>
#include <cstddef>
#include <optional>

#include "editor/save_game_browser.h"
#include "window/dialogs.h"
#include "window/text_rows_model.h"

class QPushButton;

namespace kolbenhub {

class CarListInput;
class RowTable;

// "Spielstände": the save games found above, the backups of the one chosen below, and the
// buttons that open it, restore a backup, go to the open-file dialog or cancel. It draws the
// browser and hands the player's choice of a save game to it; which backup is chosen it keeps
// itself, as the player chose it. Return or a double-click on a save game opens it, Escape
// cancels.
class SaveGamesDialog final : public QDialog {
    Q_OBJECT

public:
    SaveGamesDialog(QWidget* parent, SaveGameBrowser& browser);

    // What the player did; leaving it, until a button says otherwise.
    const SaveGamesChoice& Choice() const { return choice_; }

private:
    void StartSize();
    void CreateButtons();
    void ConnectActs();
    void ChooseSaveGame(int row);
    void ChooseBackup(int row);
    void DrawBackups();
    void Finish(SaveGamesChoice choice);

    SaveGameBrowser& browser_;
    std::optional<std::size_t> chosenBackup_;
    SaveGamesChoice choice_;

    TextRowsModel<SaveGameRow>* saveGameRows_ = nullptr;
    TextRowsModel<BackupRow>* backupRows_ = nullptr;
    RowTable* saveGames_ = nullptr;
    RowTable* backups_ = nullptr;
    CarListInput* saveGamesInput_ = nullptr;
    CarListInput* backupsInput_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* restoreButton_ = nullptr;
    QPushButton* otherFileButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace kolbenhub
