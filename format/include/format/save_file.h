#pragma once

// Reading a save game from disk, whole, after checking its size.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <variant>
#include <vector>

#include "format/file_problem.h"

namespace kolbenhub {

// The save game in memory: byte n of the file, counted from 0, is bytes[n]; the player counts
// it as position n + 1.
using SaveBytes = std::vector<std::uint8_t>;

// Why a file is no save game to load.
struct ReadFailure {
    enum Kind {
        Missing,     // nothing under the name (a folder is something else)
        WrongSize,   // read whole, but not exactly the size of a save game
        Unreadable,  // the system would not give its bytes
    };

    // Why the system would not give the file's bytes; none for a file of the wrong size.
    std::optional<FileProblem> problem;

    // Where only the kind of failure matters, it is switched on like the kind itself.
    constexpr operator Kind() const {
        if (!problem) {
            return WrongSize;
        }
        return *problem == FileProblem::Missing ? Missing : Unreadable;
    }
    bool operator==(const ReadFailure&) const = default;
};

// A file exists for the editor when it is a file, hidden and read-only ones included.
bool FileExists(const std::filesystem::path& path);

std::variant<SaveBytes, ReadFailure> ReadSaveGame(const std::filesystem::path& path);

}  // namespace kolbenhub
