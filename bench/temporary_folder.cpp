/*
 * Keeps one randomly named directory per object: the constructor either leaves path_ naming a
 * directory it has just made or throws, so Write and the destructor can rely on it.
 */
#include "temporary_folder.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace kolbenhub::bench {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    // A name that another process took already fails to be created; the next try takes another.
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = fs::temp_directory_path() / ("kolbenhub-bench-" + std::to_string(random()));
        std::error_code error;
        // False for a directory that already exists, so the destructor can't delete files that
        // were there before.
        if (fs::create_directory(path_, error)) {
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    // Takes the error of a failed removal, which would otherwise be thrown out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TemporaryFolder::Write(const fs::path& name, std::string_view bytes) const {
    const fs::path path = path_ / name;
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace kolbenhub::bench
