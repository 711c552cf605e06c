#include "tools/whole_file.h"

#include <cstdint>
#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>

#include "format/disk.h"
#include "format/file_replacement.h"

namespace kolbenhub::tools {

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes.str();
}

void WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (kolbenhub::WriteWholeFile(SystemDisk(), path, std::span(data, bytes.size()))) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace kolbenhub::tools
