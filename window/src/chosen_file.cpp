#include "window/chosen_file.h"

#include <system_error>

#include "texts/texts.h"

namespace kolbenhub {

ChosenFile ChosenFileAt(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    if (error) {
        full = path;  // no working folder to resolve against: opened as named
    }
    return ChosenFile{full, DisplayPath(full.filename())};
}

}  // namespace kolbenhub
