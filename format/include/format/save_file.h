#pragma once

// Reading a save game from disk, whole, after checking its size.

#include <cstdint>
#include <filesystem>
#include <variant>
#include <vector>

namespace kolbenhub {

// The save game in memory: byte n of the file, counted from 0, is bytes[n]; the player counts
// it as position n + 1.
using SaveBytes = std::vector<std::uint8_t>;

enum class ReadFailure {
    Missing,     // no file at the path (a folder does not count as one)
    WrongSize,   // not exactly the size of a save game
    Unreadable,  // it could not be opened or read whole
};

// A file exists for the editor when it is a file, hidden and read-only ones included.
bool FileExists(const std::filesystem::path& path);

std::variant<SaveBytes, ReadFailure> ReadSaveGame(const std::filesystem::path& path);

}  // namespace kolbenhub
