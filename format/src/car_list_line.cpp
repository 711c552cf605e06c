/*
 * Appends one car as a line of the list: its key in upper-case hexadecimal, the separator, its
 * name in code page 1252 and the line end.
 */
#include "format/car_list_line.h"

#include <optional>

#include "format/code_page.h"

namespace kolbenhub {

bool AppendCarListLine(std::string& list, std::span<const std::uint8_t> key,
                       std::string_view utf8Name) {
    // Converted before anything is appended, so a refused name leaves `list` unchanged.
    const std::optional<std::string> name = Utf8ToCp1252(utf8Name);
    if (!name) {
        return false;
    }
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    for (const std::uint8_t byte : key) {
        // High half first: 0x3F becomes "3F".
        list += kDigits[byte >> 4];
        list += kDigits[byte & 0x0F];
    }
    list.append(kCarListSeparator).append(*name).append(kCarListLineEnd);
    return true;
}

}  // namespace kolbenhub
