#include "probe_folder.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "format/car_list_file.h"

namespace kolbenhub::bench {

namespace fs = std::filesystem;

namespace {

fs::path MakeTemporaryFolder() {
    std::string pattern = (fs::temp_directory_path() / "kolbenhub-probe-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    return pattern;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace

ProbeFolder::ProbeFolder(const fs::path& program, std::optional<std::string_view> carList)
    : folder_(MakeTemporaryFolder()), program_(folder_ / program.filename()) {
    try {
        // A copy, not a link: Qt finds the program's folder through the resolved executable.
        fs::copy_file(program, program_);
        if (carList) {
            WriteFile(folder_ / kCarListFileName, *carList);
        }
    } catch (...) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        throw;
    }
}

ProbeFolder::~ProbeFolder() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

}  // namespace kolbenhub::bench
