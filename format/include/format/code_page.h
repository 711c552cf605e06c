#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kolbenhub {

// Car names are stored in the Windows code page the game's players use (Windows-1252). Gives
// the text in UTF-8: plain ASCII, which reads the same in both, as it is, anything else
// converted into `buffer`, which is reused from text to text.
std::string_view Cp1252ToUtf8(std::string_view text, std::string& buffer);

// The other way, for the lists the program ships: UTF-8 text in the code page's bytes. Nothing
// when the text is no valid UTF-8 or holds a character the code page has no byte for.
std::optional<std::string> Utf8ToCp1252(std::string_view text);

}  // namespace kolbenhub
