#pragma once

// A save game dropped onto the window from a file manager: a drag of exactly one local file
// (or folder, which the opening then refuses) is taken, as a copy so that the file manager
// never moves the player's file, and its path handed on once the drop has ended.

#include <QObject>
#include <filesystem>
#include <functional>

class QWidget;

namespace kolbenhub {

class FileDrop final : public QObject {
public:
    // Owned by the window, and watching it from now on.
    FileDrop(QWidget& window, std::function<void(const std::filesystem::path&)> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const std::filesystem::path&)> open_;
};

}  // namespace kolbenhub
