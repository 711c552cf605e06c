#pragma once

// Changing single bytes of an existing file in place.

#include <filesystem>
#include <span>

#include "format/byte_patch.h"
#include "format/disk.h"

namespace kolbenhub {

// Writes each byte at its offset of the existing file, in order, and has the system put them on
// the disk. False when any step is refused; the file is never created or truncated.
bool PatchFile(const Disk& disk, const std::filesystem::path& path,
               std::span<const BytePatch> patches);

}  // namespace kolbenhub
