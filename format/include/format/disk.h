#pragma once

// The system calls through which a save reaches the disk: files opened through the C library,
// by their wide names on Windows, and put on the disk rather than only into the system's cache.
// Saving takes them through this class, so that a test can make any one of them fail as a full
// or failing disk would.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>

namespace kolbenhub {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

class Disk {
public:
    virtual ~Disk() = default;

    // An existing file, for reading and writing; it is never created or truncated.
    virtual File OpenForUpdate(const std::filesystem::path& path) const;
    // A new file, for writing; nothing when anything, a folder included, holds the name already.
    virtual File CreateNewFile(const std::filesystem::path& path) const;
    virtual bool WriteAt(std::FILE* file, std::size_t offset,
                         std::span<const std::uint8_t> bytes) const;
    // Flushes the library's buffer and has the system write the file's bytes to the disk.
    virtual bool SyncToDisk(std::FILE* file) const;
    virtual bool Close(File file) const;
    // Puts a file in the place of another one in the same folder, in one step: whoever opens
    // the name finds the old file or the new one, never a part of either.
    virtual bool ReplaceWith(const std::filesystem::path& replacement,
                             const std::filesystem::path& target) const;
    // Has the system write a folder's entries, and so the name of a file just created, to disk.
    virtual bool SyncFolder(const std::filesystem::path& folder) const;
    // A new folder inside one that exists; true also when a folder holds the name already.
    virtual bool CreateFolder(const std::filesystem::path& folder) const;
};

// The disk as the system offers it.
const Disk& SystemDisk();

}  // namespace kolbenhub
