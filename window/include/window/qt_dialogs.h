#pragma once

// The message boxes, the list of save games and the open-file dialog as Qt shows them.

#include "window/dialogs.h"

namespace kolbenhub {

class QtDialogs final : public Dialogs {
public:
    void Inform(QWidget* window, const Message& message) override;
    bool Ask(QWidget* window, const Message& question) override;
    std::optional<ChosenFile> ChooseSaveGame(QWidget* window) override;
    SaveGamesChoice ChooseFromSaveGames(QWidget* window, SaveGameBrowser& browser) override;
};

}  // namespace kolbenhub
