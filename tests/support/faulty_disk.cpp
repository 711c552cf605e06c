#include "support/faulty_disk.h"

namespace kolbenhub::test {

bool FaultyDisk::WriteAt(std::FILE* file, std::size_t offset,
                         std::span<const std::uint8_t> bytes) const {
    return writes_++ != failingWrite && Disk::WriteAt(file, offset, bytes);
}

bool FaultyDisk::SyncToDisk(std::FILE* file) const {
    return syncs_++ != failingSync && Disk::SyncToDisk(file);
}

}  // namespace kolbenhub::test
