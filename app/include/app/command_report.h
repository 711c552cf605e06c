#pragma once

// What a command-line option did, for the console: the lines for the output and the error
// output, and the exit status scripts read.

#include <string>

#include "app/exit_status.h"

namespace kolbenhub {

struct CommandReport {
    std::string output;  // what was done, or is fine
    std::string errors;  // what could not be done, and why
    int exitStatus = kExitFine;
};

}  // namespace kolbenhub
