/*
 * Mounts a tmpfs of limited size and remembers whether that worked, so that only its own mount is
 * undone.
 */
#include "support/small_disk.h"

#include <sys/mount.h>

#include <string>

namespace kolbenhub::test {

SmallDisk::SmallDisk(std::filesystem::path mountPoint, std::size_t bytes)
    : mountPoint_(std::move(mountPoint)) {
    const std::string options = "size=" + std::to_string(bytes);
    mounted_ = mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    if (mounted_) {
        // Detaching succeeds even while a file on the disk is still open.
        umount2(mountPoint_.c_str(), MNT_DETACH);
    }
}

}  // namespace kolbenhub::test
