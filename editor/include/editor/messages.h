#pragma once

// Every message box the program shows: its title and its text, lines joined with CR LF.

#include <filesystem>
#include <string>
#include <string_view>

namespace kolbenhub {

struct Message {
    std::string title;
    std::string text;

    bool operator==(const Message&) const = default;
};

namespace messages {

// The car list beside the program.
Message CarListMissing();
Message CarListUnreadable();

// Opening a save game.
Message SaveGameMissing();
Message NotASaveGame();

// Selecting a car.
Message DuplicateCar();
Message InvalidLevel();
Message InvalidJunkman();
Message JunkmanNitroNeedsLevel();
Message JunkmanTurboNeedsLevel();

// Saving.
Message Saved(const std::filesystem::path& backup);
Message SaveTargetMissing();
Message SaveTargetChanged();
Message SaveTargetChangedSinceLoading();
Message BackupFailed(const std::filesystem::path& backup);
Message WriteFailed(const std::filesystem::path& backup);

}  // namespace messages

// A path as the player reads it in a message.
std::string DisplayPath(const std::filesystem::path& path);

}  // namespace kolbenhub
