#pragma once

// The window's dialogs as plain data: the messages shown and the files the player picks.

#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

#include "editor/chosen_file.h"
#include "texts/texts.h"

namespace kolbenhub::test {

// Every message box shown, in order.
struct MessageLog {
    std::vector<Message> shown;
};

// Answers the open-file dialog with the scripted choices, one per showing; nothing stands for
// the player cancelling.
struct ScriptedOpenDialog {
    std::optional<ChosenFile> ChooseSaveGame();

    std::deque<std::optional<ChosenFile>> answers;
    int shown = 0;
};

}  // namespace kolbenhub::test
