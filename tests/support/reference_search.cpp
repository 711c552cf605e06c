/*
 * Lists car records by searching the whole save game once for each car that has a key. PatternOf
 * builds what to look for, Find locates it, and RecordAt reads the record around the hit.
 * Positions count from 1 throughout, which leaves 0 free for "not found"; At and the offsets
 * stored in a record convert to counting from 0. The result is ordered by car and then by
 * position, and a single record that reaches beyond the buffer discards the whole list.
 */
#include "support/reference_search.h"

#include <algorithm>
#include <span>

#include "format/categories.h"
#include "format/save_layout.h"

namespace kolbenhub::test {

namespace {

using Pattern = std::vector<std::uint8_t>;

// Zero bytes, then the key, then the filter: key 01 02 with filter 04 ends in 01 02 04. An empty
// key leaves the zeros and the filter.
Pattern PatternOf(std::span<const std::uint8_t> key, std::uint8_t filter) {
    Pattern pattern;
    pattern.reserve(layout::kPatternZeroBytes + key.size() + 1);
    pattern.resize(layout::kPatternZeroBytes, 0);
    for (const std::uint8_t byte : key) {
        pattern.push_back(byte);
    }
    pattern.push_back(filter);
    return pattern;
}

// Position (from 1) of the first occurrence that starts at `from` or later; 0 when none.
std::int64_t Find(const SaveBytes& save, const Pattern& pattern, std::int64_t from) {
    // A search resumed behind the last byte must stop here, before an iterator beyond the end is
    // formed. The start must be 1 or more.
    if (from > static_cast<std::int64_t>(save.size())) {
        return 0;
    }
    const auto start = save.begin() + (from - 1);
    const auto found = std::search(start, save.end(), pattern.begin(), pattern.end());
    // A hit on the first byte gives 1.
    return found == save.end() ? 0 : (found - save.begin()) + 1;
}

std::uint8_t At(const SaveBytes& save, std::int64_t position) {
    return save[static_cast<std::size_t>(position - 1)];
}

// The position of data set d's first byte.
std::int64_t BlockPosition(int dataSet) {
    // Data set 1 starts at 27894 and data set 2 at 28302; data set 0 works too and starts at
    // 27486.
    return 27'894 + 408 * static_cast<std::int64_t>(dataSet - 1);
}

// Nothing when a byte of the record would lie beyond the buffer, as reading it would fail.
std::optional<CarRecord> RecordAt(const SaveBytes& save, std::int64_t r, std::size_t carIndex) {
    CarRecord record;
    record.carIndex = carIndex;
    record.offset = static_cast<std::uint32_t>(r - 1);
    record.dataSet = At(save, r + static_cast<std::int64_t>(layout::kDataSetDistance));
    if (record.dataSet < layout::kFirstDuplicateDataSet) {
        const std::int64_t start = BlockPosition(record.dataSet);
        // A Junkman byte on the very last position still fits. This one check covers the levels as
        // long as none of their offsets is greater than the Junkman offset.
        if (start + layout::kJunkmanOffset > static_cast<std::int64_t>(save.size())) {
            return std::nullopt;
        }
        TuningBlock block;
        block.blockOffset = start - 1;
        for (int category = 0; category < kCategoryCount; ++category) {
            block.levels[category] = At(save, start + kCategories[category].levelOffset);
        }
        block.junkman = At(save, start + layout::kJunkmanOffset);
        record.block = block;
    }
    return record;
}

}  // namespace

std::optional<std::vector<CarRecord>> ReferenceCarRecords(const CarTable& cars,
                                                          const SaveBytes& save,
                                                          std::uint8_t filter) {
    const auto lead = static_cast<std::int64_t>(layout::kRecordLead);
    const auto dataSetDistance = static_cast<std::int64_t>(layout::kDataSetDistance);
    const auto size = static_cast<std::int64_t>(save.size());
    std::vector<CarRecord> records;
    for (std::size_t carIndex = 1; carIndex <= cars.size(); ++carIndex) {
        const Car car = cars.at(carIndex);
        if (!car.key) {
            continue;  // a key text that was no hexadecimal number never matches
        }
        const Pattern pattern = PatternOf(*car.key, filter);
        std::int64_t p = Find(save, pattern, 1);
        // The pattern starts lead bytes behind the record's position. A hit within the first lead
        // bytes gives r of 0 or less, which ends the search for this car even if later hits exist.
        std::int64_t r = p > 0 ? p - lead : 0;
        while (r >= 1) {
            // A data-set number on the last position, r + dataSetDistance == size, is still
            // readable.
            if (r + dataSetDistance > size) {
                return std::nullopt;  // the data-set number would lie beyond the save game
            }
            std::optional<CarRecord> record = RecordAt(save, r, carIndex);
            if (!record) {
                return std::nullopt;
            }
            records.push_back(*record);
            // Goes on from the data-set byte itself, so a record at 1000 is followed by a search
            // from 1018, and hits starting in between are passed over.
            p = Find(save, pattern, r + dataSetDistance);
            r = p > 0 ? p - lead : 0;
        }
    }
    return records;
}

}  // namespace kolbenhub::test
