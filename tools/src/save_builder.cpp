/*
 * Fills an in-memory save game byte by byte through chainable calls. The placing methods all end
 * in Byte, which overwrites a buffer that starts as zeros, so later calls win where they overlap.
 * Checksums reflect the bytes present when they are computed, so Resealed has to follow any later
 * edit.
 */
#include "tools/save_builder.h"

#include <algorithm>

#include "format/categories.h"
#include "format/save_checksums.h"

namespace kolbenhub::tools {

SaveBuilder::SaveBuilder() : bytes_(layout::kSaveSize, 0) {}

SaveBuilder& SaveBuilder::Pattern(std::int64_t position, const KeyBytes& key, std::uint8_t filter) {
    std::int64_t at = position;
    for (std::size_t zero = 0; zero < layout::kPatternZeroBytes; ++zero) {
        Byte(at++, 0);
    }
    for (const std::uint8_t byte : key) {
        Byte(at++, byte);
    }
    return Byte(at, filter);
}

SaveBuilder& SaveBuilder::Record(std::int64_t position, const KeyBytes& key, std::uint8_t filter,
                                 std::uint8_t dataSet) {
    // Both offsets count from the record's start, not from the pattern's.
    Pattern(position + static_cast<std::int64_t>(layout::kRecordLead), key, filter);
    return Byte(position + static_cast<std::int64_t>(layout::kDataSetDistance), dataSet);
}

SaveBuilder& SaveBuilder::Levels(int dataSet, const LevelBytes& levels) {
    for (int category = 0; category < kCategoryCount; ++category) {
        Byte(BlockPosition(dataSet) + kCategories[category].levelOffset, levels[category]);
    }
    return *this;
}

SaveBuilder& SaveBuilder::Junkman(int dataSet, std::uint8_t value) {
    return Byte(BlockPosition(dataSet) + layout::kJunkmanOffset, value);
}

SaveBuilder& SaveBuilder::Byte(std::int64_t position, std::uint8_t value) {
    // Positions count from 1: position 1 is bytes_[0]. Position 0 wraps to a huge index, so at()
    // throws instead of writing.
    bytes_.at(static_cast<std::size_t>(position - 1)) = value;
    return *this;
}

SaveBuilder& SaveBuilder::Size(std::size_t size) {
    bytes_.resize(size, 0);
    return *this;
}

SaveBuilder& SaveBuilder::WithChecksums() {
    // The header goes in first so that the corrections are computed with it in place.
    WriteGameHeader(bytes_);
    return Resealed();
}

SaveBuilder& SaveBuilder::Resealed() {
    ApplyPatches(bytes_, ChecksumCorrections(bytes_));
    return *this;
}

}  // namespace kolbenhub::tools
