#pragma once

// What the list of save games needs to know of a file, from one call to the system where it
// can: with thousands of profiles, each further call shows in the time the list takes.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace kolbenhub {

struct FileFacts {
    bool link = false;     // the name is a symbolic link; the rest is of what it points to
    bool regular = false;  // a regular file
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
};

// Nothing for a name under which nothing is, a dangling link included.
std::optional<FileFacts> FactsOf(const std::filesystem::path& path);

// The facts of files in one folder, each looked up from the folder itself: the system then
// walks the folder's long path once, not once a file (where it offers that; elsewhere each
// file by its whole path).
class FolderFacts {
public:
    explicit FolderFacts(std::filesystem::path folder);
    ~FolderFacts();
    FolderFacts(const FolderFacts&) = delete;
    FolderFacts& operator=(const FolderFacts&) = delete;

    // As FactsOf for the file `relative` to the folder, in the system's own form: made as a
    // string, it spares thousands of paths split into their parts.
    std::optional<FileFacts> Of(const std::filesystem::path::string_type& relative) const;

private:
    std::filesystem::path folder_;
    int descriptor_ = -1;  // the open folder, where the system looks up from one
};

}  // namespace kolbenhub
