#pragma once

// One line of the car list file: the car's key in hexadecimal digits, " = ", its name in
// Windows-1252, and CR LF. car_list_parser.h reads such lines; this writes them, for the
// tools that make the shipped list and for the benchmarks' lists.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kolbenhub {

inline constexpr std::string_view kCarListSeparator = " = ";
inline constexpr std::string_view kCarListLineEnd = "\r\n";

// Appends the car's line to the list's text, the key in upper-case digits and the name, given
// in UTF-8, in the list's code page. False, with nothing appended, for a name Windows-1252
// cannot write.
bool AppendCarListLine(std::string& list, std::span<const std::uint8_t> key,
                       std::string_view utf8Name);

}  // namespace kolbenhub
