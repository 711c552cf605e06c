#pragma once

#include <filesystem>

namespace kolbenhub::test {

// A fresh folder in the system's temporary folder, removed with everything in it when the
// object goes. Every test that touches files works in one of its own.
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

private:
    std::filesystem::path path_;
};

}  // namespace kolbenhub::test
