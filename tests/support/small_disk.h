#pragma once

// A disk of a few pages, mounted over a folder for the length of a test, so that writing can
// run out of space for real. Mounting needs an administrator; where it is refused, Mounted()
// says so and the test skips.

#include <cstddef>
#include <filesystem>

namespace kolbenhub::test {

class SmallDisk {
public:
    SmallDisk(std::filesystem::path mountPoint, std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }

private:
    std::filesystem::path mountPoint_;
    bool mounted_ = false;
};

}  // namespace kolbenhub::test
