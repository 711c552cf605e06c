#include "probe_folder.h"

#include "format/car_list_file.h"

namespace kolbenhub::bench {

ProbeFolder::ProbeFolder(const std::filesystem::path& program,
                         std::optional<std::string_view> carList)
    : program_(folder_.Path() / program.filename()) {
    // A copy, not a link: Qt finds the program's folder through the resolved executable.
    std::filesystem::copy_file(program, program_);
    if (carList) {
        folder_.Write(kCarListFileName, *carList);
    }
}

}  // namespace kolbenhub::bench
