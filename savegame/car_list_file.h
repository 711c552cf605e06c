#pragma once

// The car list file `Cardata.bin`: one line per car, "key = name" and CR LF, the key in
// hexadecimal digits. The n-th line is the car with index n.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "savegame/car_table.h"

namespace kolbenhub {

class MessageBoxes;

inline constexpr std::string_view kCarListFileName = "Cardata.bin";

// Value of two hexadecimal digits, either case; nothing if one is not a digit.
std::optional<std::uint8_t> HexPairValue(std::string_view pair);

// Key bytes from a key text, first byte first, written into `buffer`, which is reused from
// text to text; an odd text gains a leading "0". Nothing when a character is not a digit.
std::optional<std::span<const std::uint8_t>> HexToBytes(std::string_view text, Bytes& buffer);

// The cars of a car list file's bytes, at most kMaxCars of them. Never fails: text that is not
// an entry line is ignored or becomes part of the next key text.
CarTable ParseCarList(std::string_view fileBytes);

std::filesystem::path CarListPath(const std::filesystem::path& programFolder);

// Reads the car list beside the program. Without it the player is told so and nothing is
// returned: the program then has to end.
std::optional<CarTable> LadeWagenliste(const std::filesystem::path& programFolder,
                                       MessageBoxes& messages);

}  // namespace kolbenhub
