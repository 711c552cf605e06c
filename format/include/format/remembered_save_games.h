#pragma once

// The save games the player opened last, as the list of save games shows them: the newest
// first, each once, none that is gone, ten at most. The window keeps the list in the player's
// settings; what goes into it is decided here.

#include <cstddef>
#include <filesystem>
#include <vector>

namespace kolbenhub {

inline constexpr std::size_t kRememberedSaveGames = 10;

// The list after the player opened `opened`: it first, then the others in their order,
// without the one it is (however spelled) and without those that are gone.
std::vector<std::filesystem::path> RememberOpened(
    const std::vector<std::filesystem::path>& remembered, const std::filesystem::path& opened);

// The list without those that are gone, ten at most.
std::vector<std::filesystem::path> StillThere(const std::vector<std::filesystem::path>& remembered);

}  // namespace kolbenhub
