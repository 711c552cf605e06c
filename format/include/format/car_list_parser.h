#pragma once

// The text of the car list file: one line per car, "key = name" and CR LF, the key in
// hexadecimal digits. The n-th line is the car with index n.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "format/car_table.h"

namespace kolbenhub {

// Value of two hexadecimal digits, either case; nothing if one is not a digit.
std::optional<std::uint8_t> HexPairValue(std::string_view pair);

// Key bytes from a key text, first byte first, written into `buffer`, which is reused from
// text to text; an odd text gains a leading "0". Nothing when a character is not a digit.
std::optional<std::span<const std::uint8_t>> HexToBytes(std::string_view text, Bytes& buffer);

// Reads the cars of a car list as its bytes arrive, piece by piece, so that the file never
// has to lie in memory whole. Never fails: text that is not an entry line is ignored or
// becomes part of the next key text. Takes at most kMaxCars cars.
class CarListParser {
public:
    // The file's size, where known, lets the table take its room at once.
    explicit CarListParser(std::size_t expectedBytes = 0);

    // Takes the next bytes of the list; false once the table is full and further bytes no
    // longer matter.
    bool Feed(std::string_view bytes);
    // The cars, once the list's last bytes are in.
    CarTable Finish() &&;

private:
    // Reads the entries that lie whole in `text`; gives the number of bytes they took.
    std::size_t ReadEntries(std::string_view text);
    void Add(std::string_view keyText, std::string_view nameText);

    CarTableBuilder cars_;
    std::string pending_;  // the beginning of an entry whose end has not arrived yet
    // Counted from the first byte not yet read: the entry's " = " once found, and where the
    // search for it or for the line end goes on.
    std::size_t separator_ = std::string_view::npos;
    std::size_t searchFrom_ = 0;
    Bytes keyBuffer_;
    std::string nameBuffer_;
};

// The cars of a car list's bytes held in memory whole.
CarTable ParseCarList(std::string_view fileBytes);

}  // namespace kolbenhub
