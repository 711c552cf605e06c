/*
 * Keeps the list of opened save games, newest first, without files that are gone and no longer
 * than kRememberedSaveGames.
 */
#include "format/remembered_save_games.h"

namespace kolbenhub {

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    // Comparing the text first settles equal paths without the disk; equivalent then finds one
    // file under two names, and an error counts as different.
    return a.lexically_normal() == b.lexically_normal() || fs::equivalent(a, b, error);
}

}  // namespace

std::vector<fs::path> StillThere(const std::vector<fs::path>& remembered) {
    std::vector<fs::path> there;
    for (const fs::path& path : remembered) {
        if (there.size() < kRememberedSaveGames && Exists(path)) {
            there.push_back(path);
        }
    }
    return there;
}

std::vector<fs::path> RememberOpened(const std::vector<fs::path>& remembered,
                                     const fs::path& opened) {
    // Put in front, so a full list loses its last entry.
    std::vector<fs::path> list = {opened};
    for (const fs::path& path : StillThere(remembered)) {
        if (list.size() < kRememberedSaveGames && !SameFile(path, opened)) {
            list.push_back(path);
        }
    }
    return list;
}

}  // namespace kolbenhub
