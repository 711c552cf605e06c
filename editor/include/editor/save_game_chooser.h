#pragma once

// What the editor asks of the window beyond drawing the session and telling its messages: the
// open-file dialog. The window implements it; the tests do with plain data.

#include <filesystem>
#include <optional>
#include <string>

namespace kolbenhub {

struct ChosenFile {
    std::filesystem::path path;
    std::string title;  // the file's name without its folder, UTF-8
};

class SaveGameChooser {
public:
    virtual ~SaveGameChooser() = default;

    // The open-file dialog; nothing when the player cancels it. It starts in the folder of the
    // save game opened last, also in later runs of the program.
    virtual std::optional<ChosenFile> ChooseSaveGame() = 0;
    virtual void RememberSaveGame(const std::filesystem::path& saveGame) = 0;
};

}  // namespace kolbenhub
