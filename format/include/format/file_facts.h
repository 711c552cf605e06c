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

}  // namespace kolbenhub
