#pragma once

// Changing single bytes of an existing file in place.

#include <cstdint>
#include <filesystem>
#include <span>

namespace kolbenhub {

struct BytePatch {
    std::int64_t position;  // counted from 1
    std::uint8_t value;
};

// Writes each byte at its position of the existing file, in order, and has the system put
// them on the disk. False when any step is refused; the file is never created or truncated.
bool PatchFile(const std::filesystem::path& path, std::span<const BytePatch> patches);

}  // namespace kolbenhub
