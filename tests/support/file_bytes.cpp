#include "support/file_bytes.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "format/whole_file.h"
#include "tools/whole_file.h"

namespace kolbenhub::test {

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    tools::WriteWholeFile(path, bytes);
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::variant<FileContent, FileProblem> read = ReadWholeFile(path);
    if (std::holds_alternative<FileProblem>(read)) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return std::move(std::get<FileContent>(read));
}

std::vector<std::size_t> DifferingOffsets(std::span<const std::uint8_t> a,
                                          std::span<const std::uint8_t> b) {
    std::vector<std::size_t> offsets;
    const std::size_t longer = std::max(a.size(), b.size());
    for (std::size_t offset = 0; offset < longer; ++offset) {
        // The length checks come first to keep both indexes in range. Comparing 1 2 with 1 3 4
        // gives offsets 1 and 2.
        if (offset >= a.size() || offset >= b.size() || a[offset] != b[offset]) {
            offsets.push_back(offset);
        }
    }
    return offsets;
}

}  // namespace kolbenhub::test
