#pragma once

// What the editor asks of the window beyond drawing the session: a message the player
// confirms, and the open-file dialog. The window implements it; the tests do with plain data.

#include <filesystem>
#include <optional>
#include <string>

#include "editor/texts.h"

namespace kolbenhub {

struct ChosenFile {
    std::filesystem::path path;
    std::string title;  // the file's name without its folder, UTF-8
};

class EditorView {
public:
    virtual ~EditorView() = default;

    // A modal message box with the information icon and one OK button. The window shows the
    // session as it is at that moment behind it.
    virtual void Inform(const Message& message) = 0;
    // The open-file dialog; nothing when the player cancels it. It starts in the folder of the
    // save game opened last, also in later runs of the program.
    virtual std::optional<ChosenFile> ChooseSaveGame() = 0;
    virtual void RememberSaveGame(const std::filesystem::path& saveGame) = 0;
};

}  // namespace kolbenhub
