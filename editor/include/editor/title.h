#pragma once

#include <string>
#include <string_view>

namespace kolbenhub {

// The window's title: the program and its version, then what is loaded in brackets.
std::string TitleWith(std::string_view bracketed);

}  // namespace kolbenhub
