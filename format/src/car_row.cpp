/*
 * Keeps a row's cells as text, read back as numbers on demand.
 */
#include "format/car_row.h"

#include <charconv>

namespace kolbenhub {

CarRow CarRow::Placeholder() {
    CarRow row;
    row[Column::Wagen] = std::string(kNoSaveGameLoaded);
    return row;
}

std::optional<std::int64_t> CarRow::Number(Column column) const {
    const std::string& text = (*this)[column];
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: "12a" stops early and gives nothing, as does a value
    // beyond 64 bits.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string ZeroPadded(std::uint64_t value, int width) {
    std::string digits = std::to_string(value);
    // Pads but never cuts: at width 3, 7 becomes "007" and 1234 stays "1234".
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    }
    return digits;
}

}  // namespace kolbenhub
