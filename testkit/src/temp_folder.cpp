/*
 * Gives each object a randomly named folder of its own, made in the constructor and deleted in the
 * destructor. Failing to create it or to write a file throws, while failures in cleaning up are
 * passed over.
 */
#include "testkit/temp_folder.h"

#include <cstdint>
#include <random>
#include <span>
#include <stdexcept>
#include <string>

#include "format/disk.h"
#include "format/file_replacement.h"

namespace kolbenhub::test {

namespace {

std::filesystem::path CreateUniqueFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate =
            base / ("kolbenhub-test-" + std::to_string(random()));
        std::error_code error;
        // True only when this call made the folder. An existing name gives false, so two runs
        // never share one; an error also just leads to the next attempt.
        if (std::filesystem::create_directory(candidate, error)) {
            return candidate;
        }
    }
    throw std::runtime_error("no temporary folder could be created");
}

// Windows refuses to delete a read-only file, and tests leave some behind.
void AllowRemoval([[maybe_unused]] const std::filesystem::path& folder) {
#ifdef _WIN32
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        // Kept apart from `error`, so that one entry's failure doesn't end the walk.
        std::error_code ignored;
        fs::permissions(entry->path(), fs::perms::owner_write, fs::perm_options::add, ignored);
    }
#endif
}

}  // namespace

TempFolder::TempFolder() : path_(CreateUniqueFolder()) {}

TempFolder::~TempFolder() {
    AllowRemoval(path_);
    std::error_code error;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, error);
}

void TempFolder::Write(const std::filesystem::path& name, std::string_view bytes) const {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // A result that tests true means failure. `name` must be relative, since an absolute one would
    // replace `path_`.
    if (WriteWholeFile(SystemDisk(), path_ / name, std::span(data, bytes.size()))) {
        throw std::runtime_error("cannot write " + (path_ / name).string());
    }
}

}  // namespace kolbenhub::test
