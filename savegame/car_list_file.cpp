/*
 * Turns the car list file into a CarTable. LadeWagenliste checks that the file is there, reads it
 * whole and passes the text to ParseCarList, which splits each line into a hexadecimal key and a
 * name and collects them in a CarTableBuilder. A missing or unreadable file is reported through
 * the message boxes and yields no table, while a malformed key does not stop the parsing.
 */
#include "savegame/car_list_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

#include "savegame/code_page.h"
#include "savegame/form_controls.h"
#include "savegame/messages.h"

namespace kolbenhub {

namespace {

constexpr std::string_view kSeparator = " = ";
constexpr std::string_view kLineEnd = "\r\n";

constexpr std::int8_t kNoDigit = -1;

// The value of every character as a hexadecimal digit, looked up once per character of the
// list's keys.
constexpr std::array<std::int8_t, 256> kDigitValues = [] {
    std::array<std::int8_t, 256> values{};
    // Without the fill, characters that are no digits would keep the value 0 and pass for the
    // digit 0.
    values.fill(kNoDigit);
    for (int i = 0; i < 10; ++i) {
        values['0' + i] = static_cast<std::int8_t>(i);
    }
    for (int i = 0; i < 6; ++i) {
        values['a' + i] = values['A' + i] = static_cast<std::int8_t>(10 + i);
    }
    return values;
}();

std::int8_t DigitValue(char c) {
    // Where char is signed, characters from 0x80 on are negative and would index in front of the
    // table without the cast.
    return kDigitValues[static_cast<std::uint8_t>(c)];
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
    // Checked before the buffer is made, because file_size reports an error as the largest
    // possible size.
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
    const std::int8_t high = DigitValue(pair[0]);
    const std::int8_t low = DigitValue(pair[1]);
    if (high == kNoDigit || low == kNoDigit) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(high * 16 + low);
}

// The result points into the buffer, so it holds only until the next call with the same one. The
// buffer grows but never shrinks, hence the separate size. "ABC" gives the two bytes 0A and BC; an
// empty text gives an empty span, not a failure.
std::optional<std::span<const std::uint8_t>> HexToBytes(std::string_view text, Bytes& buffer) {
    // An odd text reads as if a "0" stood in front of it.
    const bool odd = text.size() % 2 == 1;
    const std::size_t size = (text.size() + 1) / 2;
    if (buffer.size() < size) {
        buffer.resize(size);
    }
    std::uint8_t* byte = buffer.data();
    if (odd) {
        const std::int8_t low = DigitValue(text[0]);
        if (low == kNoDigit) {
            return std::nullopt;
        }
        *byte++ = static_cast<std::uint8_t>(low);
    }
    // Starting at 1 for an odd text leaves an even number of digits, so text[i + 1] always exists.
    for (std::size_t i = odd ? 1 : 0; i < text.size(); i += 2) {
        const std::int8_t high = DigitValue(text[i]);
        const std::int8_t low = DigitValue(text[i + 1]);
        if ((high | low) < 0) {  // kNoDigit is the only negative value
            return std::nullopt;
        }
        *byte++ = static_cast<std::uint8_t>(high * 16 + low);
    }
    return std::span<const std::uint8_t>(buffer.data(), size);
}

CarTable ParseCarList(std::string_view text) {
    CarTableBuilder cars;
    // No line is shorter than the separator and the line end; names take at most the file's
    // bytes unless they need converting, keys half of them.
    cars.Reserve(std::min(kMaxCars, text.size() / (kSeparator.size() + kLineEnd.size())),
                 text.size(), text.size() / 2);
    Bytes keyBuffer;
    std::string nameBuffer;
    std::size_t lineStart = 0;
    std::size_t sep = text.find(kSeparator, lineStart);
    // The separator search does not stop at line ends. A line without a separator becomes part of
    // the next line's key text, whose line-end characters are no digits, so that key comes out as
    // nullopt.
    while (sep != std::string_view::npos && cars.size() < kMaxCars) {
        // An invalid key does not drop the line: it reaches Add as nullopt, along with the name.
        const auto key = HexToBytes(TrimSpaces(text.substr(lineStart, sep - lineStart)), keyBuffer);
        const std::size_t nameStart = sep + kSeparator.size();
        // The name runs to the line end, so a further " = " within the line belongs to the name.
        const std::size_t eol = text.find(kLineEnd, nameStart);
        if (eol == std::string_view::npos) {
            cars.Add({}, key);  // a last line without line end keeps its key and no name
            break;
        }
        cars.Add(Cp1252ToUtf8(TrimSpaces(text.substr(nameStart, eol - nameStart)), nameBuffer),
                 key);
        lineStart = eol + kLineEnd.size();
        sep = text.find(kSeparator, lineStart);
    }
    return CarTable(std::move(cars));
}

std::filesystem::path CarListPath(const std::filesystem::path& programFolder) {
    return programFolder / kCarListFileName;
}

std::optional<CarTable> LadeWagenliste(const std::filesystem::path& programFolder,
                                       MessageBoxes& messages) {
    const std::filesystem::path path = CarListPath(programFolder);
    std::error_code error;
    // With the error code, a failed query gives false instead of throwing. A folder of this name
    // counts as missing, too.
    if (!std::filesystem::is_regular_file(path, error)) {
        messages.Inform(messages::CarListMissing());
        return std::nullopt;
    }
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        messages.Inform(messages::CarListUnreadable());
        return std::nullopt;
    }
    return ParseCarList(*bytes);
}

}  // namespace kolbenhub
