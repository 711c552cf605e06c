#pragma once

// A file's new content written whole beside it, under a temporary name, and put on the disk,
// then put in the file's place in one step and its folder synced: a power cut or a crash at
// any point leaves the old file or the new one under the name, never a part of either.

#include <cstdint>
#include <filesystem>
#include <span>

#include "format/disk.h"

namespace kolbenhub {

// The file a replacement takes the place of: the one a link leads to, through every link, so
// that a link the player made stays a link, now to the new file. Any other path as it is.
std::filesystem::path ThroughLinks(const std::filesystem::path& file);

// Where a file's new content waits until it is complete on the disk: beside it, under a name
// that is never a backup's. One writer at a time uses it, in the folder's write turn.
std::filesystem::path PendingName(const std::filesystem::path& target);

// Writes the bytes under the target's temporary name, with the permissions of the file `like`
// where one is named, and puts them on the disk. A copy that a write cut short left under the
// name is removed first. On failure nothing is left under the name.
Refusal WritePending(const Disk& disk, const std::filesystem::path& target,
                     std::span<const std::uint8_t> bytes, const std::filesystem::path& like);

// Puts what WritePending wrote in the target's place and syncs the folder. On failure the
// target is as it was and the pending copy is gone. A folder that cannot be synced only leaves
// the new file less sure to survive a power cut: it is in place all the same.
Refusal PutPendingInPlace(const Disk& disk, const std::filesystem::path& target);

// A write called off after WritePending: its copy removed.
void DropPending(const Disk& disk, const std::filesystem::path& target);

// The one way the program, its tools, its tests and its benchmarks write a whole file: the
// steps above. A file that is replaced passes its permissions on. The caller that must compare
// before it replaces holds the folder's write turn itself.
Refusal WriteWholeFile(const Disk& disk, const std::filesystem::path& path,
                       std::span<const std::uint8_t> bytes);

}  // namespace kolbenhub
