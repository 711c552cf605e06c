#include "format/car_search.h"

#include <algorithm>
#include <numeric>

#include "format/categories.h"
#include "format/save_layout.h"

namespace kolbenhub {

namespace {

// Offsets grouped by key: key k's lie in offsets[first[k], first[k + 1]), ascending.
struct OffsetsByKey {
    std::vector<std::uint32_t> first;
    std::vector<std::uint32_t> offsets;

    std::span<const std::uint32_t> Of(std::size_t key) const {
        return std::span(offsets).subspan(first[key], first[key + 1] - first[key]);
    }
};

struct Match {
    std::uint32_t key;
    std::uint32_t offset;
};

// Where the pattern of each key (three zero bytes, the key, the filter byte) starts in the
// save game, found in one pass for all cars.
OffsetsByKey PatternStarts(const KeyIndex& keys, std::span<const std::uint8_t> save,
                           std::uint8_t filter) {
    std::vector<Match> matches;
    for (std::size_t offset = 0; offset + layout::kPatternZeroBytes < save.size(); ++offset) {
        if ((save[offset] | save[offset + 1] | save[offset + 2]) != 0) {
            continue;
        }
        keys.ForEachMatch(save, offset + layout::kPatternZeroBytes, filter, [&](std::uint32_t key) {
            matches.push_back({key, static_cast<std::uint32_t>(offset)});
        });
    }
    // Grouped by key with a counting sort, which keeps each key's offsets in file order.
    OffsetsByKey grouped{std::vector<std::uint32_t>(keys.KeyCount() + 1, 0),
                         std::vector<std::uint32_t>(matches.size())};
    for (const Match& match : matches) {
        ++grouped.first[match.key + 1];
    }
    std::partial_sum(grouped.first.begin(), grouped.first.end(), grouped.first.begin());
    std::vector<std::uint32_t> next(grouped.first.begin(), grouped.first.end() - 1);
    for (const Match& match : matches) {
        grouped.offsets[next[match.key]++] = match.offset;
    }
    return grouped;
}

// The records a car-by-car search takes from a key's pattern starts: the first start, then
// the first one from 18 bytes behind the last record on. A pattern within the first three
// bytes leaves no room for a record and ends the search for that car. Nothing when a
// record's data-set number would lie beyond the save game.
std::optional<OffsetsByKey> RecordOffsets(const OffsetsByKey& starts, std::size_t saveSize) {
    OffsetsByKey records{{0}, {}};
    records.first.reserve(starts.first.size());
    for (std::size_t key = 0; key + 1 < starts.first.size(); ++key) {
        const std::span<const std::uint32_t> keyStarts = starts.Of(key);
        auto next = keyStarts.begin();
        while (next != keyStarts.end() && *next >= layout::kRecordLead) {
            const auto record = static_cast<std::uint32_t>(*next - layout::kRecordLead);
            if (record + layout::kDataSetDistance >= saveSize) {
                return std::nullopt;
            }
            records.offsets.push_back(record);
            next = std::lower_bound(next, keyStarts.end(), record + layout::kDataSetDistance);
        }
        records.first.push_back(static_cast<std::uint32_t>(records.offsets.size()));
    }
    return records;
}

std::uint8_t ByteAt(std::span<const std::uint8_t> save, std::int64_t offset) {
    return save[static_cast<std::size_t>(offset)];
}

// The record at `offset`; nothing when its data block does not fit in the save game, which
// only a buffer shorter than a save game allows.
std::optional<CarRecord> RecordAt(std::span<const std::uint8_t> save, std::uint32_t offset,
                                  std::size_t carIndex) {
    CarRecord record{carIndex, offset, ByteAt(save, offset + layout::kDataSetDistance), {}};
    if (record.dataSet >= layout::kFirstDuplicateDataSet) {
        return record;
    }
    const std::int64_t blockOffset = layout::BlockOffset(record.dataSet);
    if (blockOffset + layout::kJunkmanOffset >= static_cast<std::int64_t>(save.size())) {
        return std::nullopt;
    }
    record.block = ReadTuningBlock(save, blockOffset);
    return record;
}

}  // namespace

TuningBlock ReadTuningBlock(std::span<const std::uint8_t> save, std::int64_t blockOffset) {
    TuningBlock block;
    block.blockOffset = blockOffset;
    for (int category = 0; category < kCategoryCount; ++category) {
        block.levels[category] = ByteAt(save, blockOffset + kCategories[category].levelOffset);
    }
    block.junkman = ByteAt(save, blockOffset + layout::kJunkmanOffset);
    return block;
}

std::optional<std::vector<CarRecord>> FindCarRecords(const CarTable& table,
                                                     std::span<const std::uint8_t> save,
                                                     std::uint8_t filter) {
    const KeyIndex& keys = table.keys();
    const std::optional<OffsetsByKey> offsets =
        RecordOffsets(PatternStarts(keys, save, filter), save.size());
    if (!offsets) {
        return std::nullopt;
    }
    std::vector<CarRecord> records;
    records.reserve(offsets->offsets.size());
    for (std::size_t car = 0; car < table.size(); ++car) {
        const std::uint32_t key = keys.KeyOfCar(car);
        if (key == KeyIndex::kNoKey) {
            continue;
        }
        for (const std::uint32_t offset : offsets->Of(key)) {
            std::optional<CarRecord> record = RecordAt(save, offset, car + 1);
            if (!record) {
                return std::nullopt;
            }
            records.push_back(*record);
        }
    }
    return records;
}

}  // namespace kolbenhub
