#pragma once

#include <filesystem>
#include <string>

namespace kolbenhub {

// A file the player named: chosen in the open-file dialog, named on the command line, or
// dropped onto the window.
struct ChosenFile {
    std::filesystem::path path;
    std::string name;  // without its folder, UTF-8, as the title shows it
};

}  // namespace kolbenhub
