#pragma once

// Two windows of the program, or a window and the command line, writing in the same folder
// take turns: each holds the folder's turn from its first look at the file to its last write,
// so that the second one sees what the first one wrote.

#include <chrono>
#include <filesystem>

namespace kolbenhub {

// How long a write waits for another one to finish before it gives up.
inline constexpr std::chrono::milliseconds kWriteTurnPatience{10'000};

class WriteTurn {
public:
    // Waits for the folder's turn. Where the system offers no such turn (a folder that cannot
    // be opened, a file system without locks) the write goes ahead without one: what it reads
    // and compares right before it replaces a file still stops it from undoing another write.
    explicit WriteTurn(const std::filesystem::path& folder,
                       std::chrono::milliseconds patience = kWriteTurnPatience);
    ~WriteTurn();
    WriteTurn(const WriteTurn&) = delete;
    WriteTurn& operator=(const WriteTurn&) = delete;

    // False when another writer kept the turn for longer than the patience.
    bool Taken() const { return taken_; }

private:
#ifdef _WIN32
    void* mutex_ = nullptr;
#else
    int descriptor_ = -1;
#endif
    bool taken_ = true;
};

}  // namespace kolbenhub
