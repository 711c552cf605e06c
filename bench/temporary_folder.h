#pragma once

// A fresh folder in the system's temporary folder for the benchmarks' files, removed with
// everything in it when no longer needed.

#include <filesystem>
#include <string_view>

namespace kolbenhub::bench {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Creates or replaces the file `name` in the folder.
    void Write(const std::filesystem::path& name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

}  // namespace kolbenhub::bench
