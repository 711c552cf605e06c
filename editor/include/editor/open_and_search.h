#pragma once

// Opening a save game and listing the cars it holds.

#include "editor/form.h"
#include "format/car_table.h"

namespace kolbenhub {

class OpenAndSearch {
public:
    OpenAndSearch(const CarTable& cars, FormState& state, FormControls& controls)
        : cars_(cars), state_(state), controls_(controls) {}

    void cmdOpen_Click();
    // Opens the file as the dialog does once the player has chosen it: the command line and a
    // file dropped onto the window come in here as well.
    void OpenFile(const ChosenFile& file);
    void optBuyed_Click();
    void optMY_Click();

    enum class Outcome { Loaded, Refused, Failed };
    // Reads the save game at SavePath and lists its cars. A refused file has been reported to
    // the player; a failed one still needs ShowNoSaveGame.
    Outcome LadeSpielstand();
    // Lists the cars of SaveBuffer; false when the save game's records do not fit in it.
    bool AutosSuchen();
    // The window after a failure: no save game loaded, and the title says so.
    void ShowNoSaveGame();

private:
    void RefuseFile(const Message& message);
    void SearchAgain();

    const CarTable& cars_;
    FormState& state_;
    FormControls& controls_;
};

}  // namespace kolbenhub
