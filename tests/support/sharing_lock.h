#pragma once

// Windows only. A file held open the way another program may hold it, the game itself or a
// virus scanner: while it is, Windows refuses every other opening that the sharing excludes,
// for any user, administrators included.

#include <filesystem>

namespace kolbenhub::test {

class SharingLock {
public:
    enum class Others { MayRead, MayNothing };

    // Throws when the file cannot be opened.
    SharingLock(const std::filesystem::path& file, Others others);
    ~SharingLock();
    SharingLock(const SharingLock&) = delete;
    SharingLock& operator=(const SharingLock&) = delete;

private:
    void* handle_;  // a HANDLE, kept out of this header with the rest of <windows.h>
};

}  // namespace kolbenhub::test
