#pragma once

// A temporary folder from which a probe starts: a copy of the probe program and, for the
// editor, the car list it reads from its own folder. Removed again when no longer needed.

#include <filesystem>
#include <optional>
#include <string_view>

#include "testkit/temp_folder.h"

namespace kolbenhub::bench {

class ProbeFolder {
public:
    ProbeFolder(const std::filesystem::path& program, std::optional<std::string_view> carList);

    const std::filesystem::path& Program() const { return program_; }

private:
    test::TempFolder folder_;
    std::filesystem::path program_;
};

}  // namespace kolbenhub::bench
