#include "format/car_list_file.h"

#include <fstream>
#include <string>

#include "format/code_page.h"

namespace kolbenhub {

namespace {

constexpr std::string_view kSeparator = " = ";
constexpr std::string_view kLineEnd = "\r\n";

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// Only blanks are trimmed; a tab stays part of the text.
std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<std::uint8_t> HexPairValue(std::string_view pair) {
    if (pair.size() != 2) {
        return std::nullopt;
    }
    const auto high = HexDigit(pair[0]);
    const auto low = HexDigit(pair[1]);
    if (!high || !low) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*high * 16 + *low);
}

std::optional<Bytes> HexToBytes(std::string_view text) {
    Bytes bytes;
    bytes.reserve(text.size() / 2 + 1);
    // An odd text reads as if a "0" stood in front of it.
    const char padded[2] = {'0', text.empty() ? '0' : text.front()};
    std::size_t next = 0;
    if (text.size() % 2 == 1) {
        const auto value = HexPairValue(std::string_view(padded, 2));
        if (!value) {
            return std::nullopt;
        }
        bytes.push_back(*value);
        next = 1;
    }
    for (; next < text.size(); next += 2) {
        const auto value = HexPairValue(text.substr(next, 2));
        if (!value) {
            return std::nullopt;
        }
        bytes.push_back(*value);
    }
    return bytes;
}

std::vector<CarTableEntry> ParseCarList(std::string_view text) {
    std::vector<CarTableEntry> entries;
    std::size_t lineStart = 0;
    std::size_t sep = text.find(kSeparator, lineStart);
    while (sep != std::string_view::npos && entries.size() < kMaxCars) {
        CarTableEntry& entry = entries.emplace_back();
        entry.key = HexToBytes(TrimSpaces(text.substr(lineStart, sep - lineStart)));
        const std::size_t nameStart = sep + kSeparator.size();
        const std::size_t eol = text.find(kLineEnd, nameStart);
        if (eol == std::string_view::npos) {
            break;  // a last line without line end keeps its key and no name
        }
        entry.name = Cp1252ToUtf8(TrimSpaces(text.substr(nameStart, eol - nameStart)));
        lineStart = eol + kLineEnd.size();
        sep = text.find(kSeparator, lineStart);
    }
    return entries;
}

std::filesystem::path CarListPath(const std::filesystem::path& programFolder) {
    return programFolder / kCarListFileName;
}

std::variant<CarTable, CarListFailure> ReadCarList(const std::filesystem::path& programFolder) {
    const std::filesystem::path path = CarListPath(programFolder);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return CarListFailure::Missing;
    }
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        return CarListFailure::Unreadable;
    }
    return CarTable(ParseCarList(*bytes));
}

}  // namespace kolbenhub
