#pragma once

// The message boxes and the open-file dialog as Qt shows them.

#include "window/dialogs.h"

class QWidget;

namespace kolbenhub {

class QtDialogs final : public Dialogs {
public:
    // The window the dialogs belong to, once it exists.
    void SetParent(QWidget* parent) { parent_ = parent; }

    void Inform(const Message& message) override;
    bool Ask(const Message& question) override;
    std::optional<ChosenFile> ChooseSaveGame() override;
    void RememberSaveGame(const std::filesystem::path& saveGame) override;

private:
    QWidget* parent_ = nullptr;
};

}  // namespace kolbenhub
