/*
 * Reads a save game from disk and accepts only exactly kSaveSize bytes. A wrong size, too large or
 * too small, gives a ReadFailure without a problem; a file that could not be read gives one that
 * carries its FileProblem.
 */
#include "format/save_file.h"

#include "format/save_layout.h"
#include "format/whole_file.h"

namespace kolbenhub {

bool FileExists(const std::filesystem::path& path) {
    // With an error code a failed look-up does not throw.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::variant<SaveBytes, ReadFailure> ReadSaveGame(const std::filesystem::path& path) {
    // A file larger than a save game is refused before it is read.
    std::variant<FileContent, FileProblem> read = ReadWholeFile(path, layout::kSaveSize);
    if (const auto* problem = std::get_if<FileProblem>(&read)) {
        if (*problem == FileProblem::TooLarge) {
            return ReadFailure{std::nullopt};
        }
        return ReadFailure{*problem};
    }
    SaveBytes& bytes = std::get<FileContent>(read);
    if (bytes.size() != layout::kSaveSize) {
        return ReadFailure{std::nullopt};
    }
    return std::move(bytes);
}

}  // namespace kolbenhub
