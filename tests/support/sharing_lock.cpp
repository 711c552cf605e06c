/*
 * Holds a file open through a Windows handle from construction to destruction, with the share mode
 * deciding what others may still do.
 */
#include "support/sharing_lock.h"

#include <windows.h>

#include <stdexcept>

namespace kolbenhub::test {

namespace {

DWORD ShareMode(SharingLock::Others others) {
    return others == SharingLock::Others::MayRead ? FILE_SHARE_READ : 0;
}

}  // namespace

SharingLock::SharingLock(const std::filesystem::path& file, Others others)
    : handle_(CreateFileW(file.c_str(), GENERIC_READ, ShareMode(others), nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {
    // CreateFileW reports failure by this value, not by null. Throwing here keeps the destructor
    // from running without a handle.
    if (handle_ == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("cannot hold " + file.string() + " open");
    }
}

SharingLock::~SharingLock() {
    CloseHandle(handle_);
}

}  // namespace kolbenhub::test
