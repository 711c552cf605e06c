#include "format/car_list_parser.h"

#include <algorithm>
#include <array>

#include "format/car_list_line.h"
#include "format/code_page.h"

namespace kolbenhub {

namespace {

constexpr std::string_view kSeparator = kCarListSeparator;
constexpr std::string_view kLineEnd = kCarListLineEnd;
constexpr std::size_t kNone = std::string_view::npos;

constexpr std::int8_t kNoDigit = -1;

// The value of every character as a hexadecimal digit, looked up once per character of the
// list's keys.
constexpr std::array<std::int8_t, 256> kDigitValues = [] {
    std::array<std::int8_t, 256> values{};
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
    return kDigitValues[static_cast<std::uint8_t>(c)];
}

// Only blanks are trimmed; a tab stays part of the text.
std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == kNone) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Where a search for `pattern` that found nothing in `text` goes on once more bytes have
// arrived: the pattern may begin among the last bytes and end in the next ones.
std::size_t ResumeAt(std::string_view text, std::string_view pattern, std::size_t from) {
    const std::size_t tail = pattern.size() - 1;
    return std::max(from, text.size() < tail ? 0 : text.size() - tail);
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

std::optional<std::span<const std::uint8_t>> HexToBytes(std::string_view text, Bytes& buffer) {
    // An odd text reads as if a "0" stood in front of it.
    const bool odd = text.size() % 2 == 1;
    const std::size_t size = (text.size() + 1) / 2;
    if (buffer.size() < size) {
        buffer.resize(size);
    }
    std::uint8_t* byte = buffer.data();
    if (odd) {
        const std::array<char, 2> padded = {'0', text[0]};
        const std::optional<std::uint8_t> value = HexPairValue({padded.data(), padded.size()});
        if (!value) {
            return std::nullopt;
        }
        *byte++ = *value;
    }
    for (std::size_t i = odd ? 1 : 0; i < text.size(); i += 2) {
        const std::optional<std::uint8_t> value = HexPairValue(text.substr(i, 2));
        if (!value) {
            return std::nullopt;
        }
        *byte++ = *value;
    }
    return std::span<const std::uint8_t>(buffer.data(), size);
}

CarListParser::CarListParser(std::size_t expectedBytes) {
    // No line is shorter than the separator and the line end; names take at most the list's
    // bytes unless they need converting, keys half of them.
    cars_.Reserve(std::min(kMaxCars, expectedBytes / (kSeparator.size() + kLineEnd.size())),
                  expectedBytes, expectedBytes / 2);
}

bool CarListParser::Feed(std::string_view bytes) {
    if (cars_.size() == kMaxCars) {
        return false;
    }
    if (pending_.empty()) {
        pending_.assign(bytes.substr(ReadEntries(bytes)));
    } else {
        pending_.append(bytes);
        pending_.erase(0, ReadEntries(pending_));
    }
    if (cars_.size() == kMaxCars) {
        pending_.clear();
        return false;
    }
    return true;
}

CarTable CarListParser::Finish() && {
    if (cars_.size() < kMaxCars) {
        const std::string_view rest = pending_;
        const std::size_t separator =
            separator_ != kNone ? separator_ : rest.find(kSeparator, searchFrom_);
        if (separator != kNone) {
            Add(rest.substr(0, separator), {});  // a last line without line end has no name
        }
    }
    return CarTable(std::move(cars_));
}

std::size_t CarListParser::ReadEntries(std::string_view text) {
    std::size_t entryStart = 0;
    while (cars_.size() < kMaxCars) {
        if (separator_ == kNone) {
            separator_ = text.find(kSeparator, searchFrom_);
            if (separator_ == kNone) {
                searchFrom_ = ResumeAt(text, kSeparator, entryStart);
                break;
            }
            searchFrom_ = separator_ + kSeparator.size();
        }
        const std::size_t lineEnd = text.find(kLineEnd, searchFrom_);
        if (lineEnd == kNone) {
            searchFrom_ = ResumeAt(text, kLineEnd, searchFrom_);
            break;
        }
        const std::size_t nameStart = separator_ + kSeparator.size();
        Add(text.substr(entryStart, separator_ - entryStart),
            text.substr(nameStart, lineEnd - nameStart));
        entryStart = lineEnd + kLineEnd.size();
        separator_ = kNone;
        searchFrom_ = entryStart;
    }
    searchFrom_ -= entryStart;
    if (separator_ != kNone) {
        separator_ -= entryStart;
    }
    return entryStart;
}

void CarListParser::Add(std::string_view keyText, std::string_view nameText) {
    cars_.Add(Cp1252ToUtf8(TrimSpaces(nameText), nameBuffer_),
              HexToBytes(TrimSpaces(keyText), keyBuffer_));
}

CarTable ParseCarList(std::string_view fileBytes) {
    CarListParser parser(fileBytes.size());
    parser.Feed(fileBytes);
    return std::move(parser).Finish();
}

}  // namespace kolbenhub
