#pragma once

#include <string>
#include <string_view>

namespace kolbenhub {

// Car names are stored in the Windows code page the game's players use (Windows-1252).
std::string Cp1252ToUtf8(std::string_view text);

}  // namespace kolbenhub
