/*
 * Reads a save game whole into memory or says why it could not, testing for a regular file and its
 * exact size before reading.
 */
#include "format/save_file.h"

#include <fstream>

#include "format/save_layout.h"

namespace kolbenhub {

bool FileExists(const std::filesystem::path& path) {
    std::error_code error;
    // With an error code in place of an exception, a path that cannot be examined counts as no
    // file.
    return std::filesystem::is_regular_file(path, error);
}

std::variant<SaveBytes, ReadFailure> ReadSaveGame(const std::filesystem::path& path) {
    if (!FileExists(path)) {
        return ReadFailure::Missing;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return ReadFailure::Unreadable;
    }
    if (size != layout::kSaveSize) {
        return ReadFailure::WrongSize;
    }
    std::ifstream file(path, std::ios::binary);
    SaveBytes buffer(layout::kSaveSize);
    // Also fails if the file could not be opened or has become shorter since its size was taken.
    if (!file.read(reinterpret_cast<char*>(buffer.data()),
                   static_cast<std::streamsize>(buffer.size()))) {
        return ReadFailure::Unreadable;
    }
    return buffer;
}

}  // namespace kolbenhub
