#pragma once

// The one way the program, its tools, its tests and its benchmarks read a whole file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <variant>
#include <vector>

#include "format/file_problem.h"

namespace kolbenhub {

using FileContent = std::vector<std::uint8_t>;

// Larger than any file the program reads: a save game, a car list, a Steam library list.
inline constexpr std::size_t kLargestFileRead = 64 * 1024 * 1024;

// The file's bytes, or why they could not be had. Only a regular file is read, and it is opened
// so that a pipe under the name cannot block the caller; a file larger than `largest` bytes
// is refused before it is read.
std::variant<FileContent, FileProblem> ReadWholeFile(const std::filesystem::path& path,
                                                     std::size_t largest = kLargestFileRead);

}  // namespace kolbenhub
