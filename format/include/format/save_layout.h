#pragma once

// Where NFSMW keeps a car's tuning in its save game. Every place of the save game that the
// editor reads or writes is named here and nowhere else.
//
// Places are positions counted from 1 (position = byte offset + 1), the way the car list
// stores them in its `Position` and `DatenStart` columns.

#include <array>
#include <cstddef>
#include <cstdint>

namespace kolbenhub::layout {

// The only thing a save game is recognised by.
inline constexpr std::size_t kSaveSize = 63'596;

// A car record: three bytes we skip, three zero bytes, the car's key, the filter byte.
inline constexpr std::size_t kRecordLead = 3;
inline constexpr std::size_t kPatternZeroBytes = 3;
// The data-set number sits this far behind the record's first byte, whatever the key's length.
inline constexpr std::size_t kDataSetDistance = 18;

// The filter byte behind a car's key: career cars (none won in races) or the player's own cars.
inline constexpr std::uint8_t kFilterCareerCars = 2;
inline constexpr std::uint8_t kFilterMyCars = 4;

// Data set d owns the 408-byte block that starts at position DatenStart(d). From 88 on the
// block would end beyond the file: the game keeps no block for a second car of the same kind.
inline constexpr std::int64_t kBlockSize = 408;
inline constexpr std::int64_t kFirstBlockPosition = 27'894;
inline constexpr int kFirstDuplicateDataSet = 88;

constexpr std::int64_t DatenStart(int dataSet) {
    return kFirstBlockPosition + kBlockSize * (dataSet - 1);
}

// The Junkman byte follows the level bytes (see categories.h for where each lies). A set bit 7
// makes it invalid.
inline constexpr int kJunkmanOffset = 316;
inline constexpr std::uint8_t kJunkmanMax = 127;

}  // namespace kolbenhub::layout
