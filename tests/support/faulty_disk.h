#pragma once

// The system's disk with one call made to fail, as a full or failing disk fails it.

#include <cstddef>
#include <optional>

#include "format/disk.h"

namespace kolbenhub::test {

class FaultyDisk : public Disk {
public:
    // The write with this number fails; writes are counted from 0, the backup's included.
    std::optional<std::size_t> failingWrite;
    // The sync with this number fails; counted from 0 like the writes.
    std::optional<std::size_t> failingSync;

    bool WriteAt(std::FILE* file, std::size_t offset,
                 std::span<const std::uint8_t> bytes) const override;
    bool SyncToDisk(std::FILE* file) const override;

private:
    mutable std::size_t writes_ = 0;
    mutable std::size_t syncs_ = 0;
};

}  // namespace kolbenhub::test
