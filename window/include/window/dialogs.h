#pragma once

// The boxes the window shows the player: a message to confirm, and the open-file dialog the
// editor asks for. Qt's in the program, plain data in the tests.

#include "editor/save_game_chooser.h"
#include "editor/texts.h"

namespace kolbenhub {

class Dialogs : public SaveGameChooser {
public:
    // A modal message box with the information icon and one OK button.
    virtual void Inform(const Message& message) = 0;
    // A modal question with Yes and No; true for yes.
    virtual bool Ask(const Message& question) = 0;
};

}  // namespace kolbenhub
