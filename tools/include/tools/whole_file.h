#pragma once

// Whole files read and written by the build's tools, which stop with a message when a file
// cannot be: std::runtime_error names it.

#include <filesystem>
#include <string>
#include <string_view>

namespace kolbenhub::tools {

std::string ReadWholeFile(const std::filesystem::path& path);
// Creates or replaces the file, and the folders it lies in.
void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace kolbenhub::tools
