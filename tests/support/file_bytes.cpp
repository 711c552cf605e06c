#include "support/file_bytes.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kolbenhub::test {

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    // Read as a whole: byte by byte, a save game took most of a fuzz input's time.
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string read = std::move(bytes).str();
    return {read.begin(), read.end()};
}

std::vector<std::size_t> DifferingOffsets(std::span<const std::uint8_t> a,
                                          std::span<const std::uint8_t> b) {
    std::vector<std::size_t> offsets;
    const std::size_t longer = std::max(a.size(), b.size());
    for (std::size_t offset = 0; offset < longer; ++offset) {
        if (offset >= a.size() || offset >= b.size() || a[offset] != b[offset]) {
            offsets.push_back(offset);
        }
    }
    return offsets;
}

}  // namespace kolbenhub::test
