#pragma once

// The window's dialogs as plain data: the messages shown and the files the player picks.

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "editor/editor_view.h"

namespace kolbenhub::test {

// Every message box shown, in order.
struct MessageLog {
    void Inform(const Message& message);

    std::vector<Message> shown;
    // Runs while a box is open, to look at the window at that moment.
    std::function<void(const Message&)> whileOpen;
};

// Answers the open-file dialog with the scripted choices, one per showing; nothing stands for
// the player cancelling.
struct ScriptedOpenDialog {
    std::optional<ChosenFile> Choose();

    std::deque<std::optional<ChosenFile>> answers;
    int shown = 0;
    std::vector<std::filesystem::path> remembered;  // in order
};

class FakeView final : public EditorView {
public:
    FakeView(MessageLog& messages, ScriptedOpenDialog& dialog)
        : messages_(messages), dialog_(dialog) {}

    void Inform(const Message& message) override { messages_.Inform(message); }
    std::optional<ChosenFile> ChooseSaveGame() override { return dialog_.Choose(); }
    void RememberSaveGame(const std::filesystem::path& saveGame) override {
        dialog_.remembered.push_back(saveGame);
    }

private:
    MessageLog& messages_;
    ScriptedOpenDialog& dialog_;
};

}  // namespace kolbenhub::test
