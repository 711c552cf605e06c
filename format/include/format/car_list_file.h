#pragma once

// The car list file `Cardata.bin`: one line per car, "key = name" and CR LF, the key in
// hexadecimal digits. The n-th line is the car with index n.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "format/car_table.h"

namespace kolbenhub {

inline constexpr std::string_view kCarListFileName = "Cardata.bin";

// Value of two hexadecimal digits, either case; nothing if one is not a digit.
std::optional<std::uint8_t> HexPairValue(std::string_view pair);

// Key bytes from a key text, first byte first; an odd text gains a leading "0".
std::optional<Bytes> HexToBytes(std::string_view text);

// The entries of a car list file's bytes, at most kMaxCars of them. Never fails: text that
// is not an entry line is ignored or becomes part of the next key text.
std::vector<CarTableEntry> ParseCarList(std::string_view fileBytes);

std::filesystem::path CarListPath(const std::filesystem::path& programFolder);

enum class CarListFailure {
    Missing,     // no file of that name (a folder does not count)
    Unreadable,  // it could not be opened or read whole
};

// Reads the car list beside the program.
std::variant<CarTable, CarListFailure> ReadCarList(const std::filesystem::path& programFolder);

}  // namespace kolbenhub
