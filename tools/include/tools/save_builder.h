#pragma once

// Save games laid out byte by byte into 63,596 zero bytes, for the tests and the demo save game:
//
//   SaveBuilder().Record(412, {0x11, 0x22}, kFilterCareerCars, 1).Levels(1, {...}).Junkman(1, 64)
//
// Places are positions counted from 1, as the car list shows them. Later calls overwrite what
// earlier ones put at the same place.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "format/categories.h"
#include "format/save_file.h"
#include "format/save_layout.h"

namespace kolbenhub::tools {

using KeyBytes = std::vector<std::uint8_t>;
using LevelBytes = std::array<std::uint8_t, kCategoryCount>;  // category 0 first

// The position of data set d's first byte, as the list shows it.
constexpr std::int64_t BlockPosition(int dataSet) {
    return layout::BlockOffset(dataSet) + 1;
}

class SaveBuilder {
public:
    SaveBuilder();

    // What the search looks for: three zero bytes from `position` on, the key, the filter byte.
    SaveBuilder& Pattern(std::int64_t position, const KeyBytes& key, std::uint8_t filter);
    // A car record whose first byte is at `position`: its pattern three bytes further on and
    // its data-set number 18 bytes behind its first byte. For a key of 12 bytes or more the
    // data-set number overwrites the end of the pattern, as in the game's own records.
    SaveBuilder& Record(std::int64_t position, const KeyBytes& key, std::uint8_t filter,
                        std::uint8_t dataSet);
    // The seven level bytes of a data set's block, category 0 (Motor) first.
    SaveBuilder& Levels(int dataSet, const LevelBytes& levels);
    SaveBuilder& Junkman(int dataSet, std::uint8_t value);
    SaveBuilder& Byte(std::int64_t position, std::uint8_t value);
    // Cuts the save game or lengthens it with zero bytes.
    SaveBuilder& Size(std::size_t size);
    // Lays the game's header over the first bytes and computes every checksum, as the game does
    // when it saves. Call it last: a later change makes the checksums wrong.
    SaveBuilder& WithChecksums();
    // Computes every checksum again over the bytes as they are, whatever the header holds: a
    // file whose checksums match a header that is not the game's.
    SaveBuilder& Resealed();

    const SaveBytes& Bytes() const { return bytes_; }

private:
    SaveBytes bytes_;
};

}  // namespace kolbenhub::tools
