/*
 * Wraps the format library's whole-file calls for callers that prefer exceptions: a reported
 * failure becomes a std::runtime_error naming the path.
 */
#include "tools/whole_file.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <variant>

#include "format/disk.h"
#include "format/file_replacement.h"
#include "format/whole_file.h"

namespace kolbenhub::tools {

std::string ReadWholeFile(const std::filesystem::path& path) {
    const std::variant<FileContent, FileProblem> read = kolbenhub::ReadWholeFile(path);
    const auto* bytes = std::get_if<FileContent>(&read);
    // Null means the variant holds a FileProblem; its details are not passed on.
    if (bytes == nullptr) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return std::string(bytes->begin(), bytes->end());
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    // A bare file name has no parent to create. Folders that already exist are no error.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // A result that tests true is the failure.
    if (kolbenhub::WriteWholeFile(SystemDisk(), path, std::span(data, bytes.size()))) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace kolbenhub::tools
