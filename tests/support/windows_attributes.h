#pragma once

// Windows only. The attributes that Explorer and the game's own folders give files: a save
// game may be hidden or read-only, and a backup left by another tool may be anything.

#include <filesystem>

namespace kolbenhub::test {

// Windows' own values, so that they combine with |.
enum FileAttribute : unsigned long {
    kReadOnly = 0x1,
    kHidden = 0x2,
    kSystem = 0x4,
};

// Gives the file these attributes besides those it has; throws when Windows refuses.
void AddFileAttributes(const std::filesystem::path& file, unsigned long attributes);

// All of the file's attributes, FileAttribute ones among them; throws when there is no file.
unsigned long FileAttributes(const std::filesystem::path& file);

}  // namespace kolbenhub::test
