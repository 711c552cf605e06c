#pragma once

// A fresh folder in the system's temporary folder, removed with everything in it when the
// object goes. Every test and benchmark that touches files works in one of its own.

#include <filesystem>
#include <string_view>

namespace kolbenhub::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }
    // Creates or replaces the file `name` in the folder; throws std::runtime_error when it
    // cannot be written.
    void Write(const std::filesystem::path& name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

}  // namespace kolbenhub::test
