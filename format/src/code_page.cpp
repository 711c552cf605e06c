#include "format/code_page.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kolbenhub {

namespace {

// Code points of 0x80 to 0x9F; the five bytes the code page leaves free keep their
// Latin-1 meaning so that no byte is lost.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code point of the UTF-8 sequence at `at`, which moves past it; nothing for a sequence that
// is cut short or longer than needed.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<std::uint8_t>(text[at++]);
    if (lead < 0x80) {
        return lead;
    }
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (following == 0 || at + following > text.size()) {
        return std::nullopt;
    }
    char32_t c = lead & (0x3F >> following);
    for (int n = 0; n < following; ++n) {
        const auto next = static_cast<std::uint8_t>(text[at++]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[following]) {
        return std::nullopt;
    }
    return c;
}

std::optional<char> Cp1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    const auto* found = std::find(kHighControls.begin(), kHighControls.end(), c);
    if (found == kHighControls.end()) {
        return std::nullopt;
    }
    return static_cast<char>(0x80 + (found - kHighControls.begin()));
}

}  // namespace

std::string_view Cp1252ToUtf8(std::string_view text, std::string& buffer) {
    // Every byte looked at without a branch: most names are plain ASCII.
    std::uint8_t allBits = 0;
    for (const char ch : text) {
        allBits |= static_cast<std::uint8_t>(ch);
    }
    if (allBits < 0x80) {
        return text;
    }
    buffer.clear();
    for (const char ch : text) {
        const auto byte = static_cast<std::uint8_t>(ch);
        const bool highControl = byte >= 0x80 && byte < 0xA0;
        AppendUtf8(buffer, highControl ? kHighControls[byte - 0x80] : char32_t{byte});
    }
    return buffer;
}

std::optional<std::string> Utf8ToCp1252(std::string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> c = NextCodePoint(text, at);
        const std::optional<char> byte = c ? Cp1252Byte(*c) : std::nullopt;
        if (!byte) {
            return std::nullopt;
        }
        bytes += *byte;
    }
    return bytes;
}

}  // namespace kolbenhub
