#pragma once

// Where the command line prints. On Linux that is simply the standard output and error. A
// Windows program of the window subsystem starts without a console, so the command line takes
// the console of whoever started it, and writes to it in UTF-16, which a console shows whatever
// its code page; output redirected to a file or a pipe stays UTF-8 with Windows' line ends.

#include <cstdio>
#include <string_view>

namespace kolbenhub {

// Connects the standard output and error to the console the program was started from, where
// they lead nowhere else. Does nothing off Windows, or without such a console.
void UseStartingConsole();

// Writes UTF-8 text to the standard output or error.
void Print(std::FILE* stream, std::string_view utf8);

}  // namespace kolbenhub
