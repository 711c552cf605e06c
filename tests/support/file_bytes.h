#pragma once

// Whole files as bytes, for setting up and checking what the editor finds and leaves on disk.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace kolbenhub::test {

// Creates or replaces the file.
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path);

// File offsets at which two byte strings differ; a length difference counts from the end of
// the shorter one on.
std::vector<std::size_t> DifferingOffsets(std::span<const std::uint8_t> a,
                                          std::span<const std::uint8_t> b);

}  // namespace kolbenhub::test
