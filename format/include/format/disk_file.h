#pragma once

// Files opened through the C library, by their wide names on Windows, and having the system put
// what was written on the disk rather than only into its cache.

#include <cstdio>
#include <filesystem>
#include <memory>

namespace kolbenhub {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// An existing file, for reading and writing; it is never created or truncated.
File OpenForUpdate(const std::filesystem::path& path);

// A new file, for writing; nothing when anything, a folder included, holds the name already.
File CreateNewFile(const std::filesystem::path& path);

// Flushes the library's buffer and has the system write the file's bytes to the disk.
bool SyncToDisk(std::FILE* file);

// Has the system write a folder's entries, and so the name of a file just created, to the disk.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace kolbenhub
