#pragma once

// The system calls through which the program changes files: files opened through the C
// library, by their wide names on Windows, and put on the disk rather than only into the
// system's cache. Every write takes them through this class, so that a test can make any one
// of them fail as a full or failing disk would, or record them to see what a power cut leaves.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <variant>

#include "format/file_problem.h"
#include "format/whole_file.h"

namespace kolbenhub {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

class Disk {
public:
    virtual ~Disk() = default;

    // The file's bytes, as whole_file.h reads them.
    virtual std::variant<FileContent, FileProblem> Read(const std::filesystem::path& path) const;
    // Why this user could not put a new file in the place of this one: a file or a folder
    // that refuses writing, a read-only medium. Nothing when it looks possible.
    virtual Refusal CheckReplaceable(const std::filesystem::path& path) const;
    // A new file, for writing, with the permissions (on Windows the attributes) of the file
    // `like`; refused when anything, a folder included, holds the name already.
    virtual std::variant<File, FileProblem> CreateNewFile(const std::filesystem::path& path,
                                                          const std::filesystem::path& like) const;
    virtual Refusal WriteAt(std::FILE* file, std::size_t offset,
                            std::span<const std::uint8_t> bytes) const;
    // Flushes the library's buffer and has the system write the file's bytes to the disk.
    virtual Refusal SyncToDisk(std::FILE* file) const;
    virtual Refusal Close(File file) const;
    // Puts a file in the place of another one in the same folder, in one step: whoever opens
    // the name finds the old file or the new one, never a part of either.
    virtual Refusal ReplaceWith(const std::filesystem::path& replacement,
                                const std::filesystem::path& target) const;
    // Gives a file a new name in the same folder, in one step, only while nothing holds it.
    virtual Refusal RenameToFree(const std::filesystem::path& file,
                                 const std::filesystem::path& name) const;
    virtual Refusal Remove(const std::filesystem::path& file) const;
    // Has the system write a folder's entries, and so the name of a file just created, to disk.
    virtual Refusal SyncFolder(const std::filesystem::path& folder) const;
    // A new folder inside one that exists; done also when a folder holds the name already.
    virtual Refusal CreateFolder(const std::filesystem::path& folder) const;
};

// The disk as the system offers it.
const Disk& SystemDisk();

}  // namespace kolbenhub
