/*
 * Reads and extends a file's Windows attributes, turning the system's failure values into
 * exceptions.
 */
#include "support/windows_attributes.h"

#include <windows.h>

#include <stdexcept>

namespace kolbenhub::test {

// The header repeats these values to do without <windows.h>; a mismatch stops the build.
static_assert(kReadOnly == FILE_ATTRIBUTE_READONLY);
static_assert(kHidden == FILE_ATTRIBUTE_HIDDEN);
static_assert(kSystem == FILE_ATTRIBUTE_SYSTEM);

unsigned long FileAttributes(const std::filesystem::path& file) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        throw std::runtime_error("no attributes for " + file.string());
    }
    return attributes;
}

void AddFileAttributes(const std::filesystem::path& file, unsigned long attributes) {
    // FILE_ATTRIBUTE_NORMAL is only valid alone: it must not go back in with the others.
    const DWORD now = FileAttributes(file) & ~DWORD{FILE_ATTRIBUTE_NORMAL};
    // The call replaces the whole set, hence the old attributes go in again: read-only 0x1 with
    // hidden 0x2 added gives 0x3.
    if (!SetFileAttributesW(file.c_str(), now | attributes)) {
        throw std::runtime_error("cannot set attributes of " + file.string());
    }
}

}  // namespace kolbenhub::test
