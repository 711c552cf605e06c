#pragma once

// The boxes the window shows the player: a message to confirm, a question, and the open-file
// dialog with the folder it starts in. Qt's in the program, plain data in the tests. Each box
// is shown over `window`, the one it belongs to; before the window exists, over none.

#include <filesystem>
#include <optional>

#include "editor/chosen_file.h"
#include "texts/texts.h"

class QWidget;

namespace kolbenhub {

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
};

}  // namespace kolbenhub
