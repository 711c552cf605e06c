#include "savegame/car_search.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string>
#include <string_view>

#include "savegame/save_layout.h"

namespace kolbenhub {

namespace {

// Positions counted from 1, grouped by key: key k's lie in positions[first[k], first[k + 1]),
// ascending.
struct PositionsByKey {
    std::vector<std::uint32_t> first;
    std::vector<std::uint32_t> positions;

    std::span<const std::uint32_t> Of(std::size_t key) const {
        return std::span(positions).subspan(first[key], first[key + 1] - first[key]);
    }
};

struct Match {
    std::uint32_t key;
    std::uint32_t position;
};

// Where the pattern of each key (three zero bytes, the key, the filter byte) starts in the
// save game, found in one pass for all cars.
PositionsByKey PatternStarts(const KeyIndex& keys, std::span<const std::uint8_t> save,
                             std::uint8_t filter) {
    std::vector<Match> matches;
    for (std::size_t offset = 0; offset + layout::kPatternZeroBytes < save.size(); ++offset) {
        if ((save[offset] | save[offset + 1] | save[offset + 2]) != 0) {
            continue;
        }
        keys.ForEachMatch(save, offset + layout::kPatternZeroBytes, filter, [&](std::uint32_t key) {
            matches.push_back({key, static_cast<std::uint32_t>(offset + 1)});
        });
    }
    // Grouped by key with a counting sort, which keeps each key's positions in file order.
    PositionsByKey grouped{std::vector<std::uint32_t>(keys.KeyCount() + 1, 0),
                           std::vector<std::uint32_t>(matches.size())};
    for (const Match& match : matches) {
        ++grouped.first[match.key + 1];
    }
    std::partial_sum(grouped.first.begin(), grouped.first.end(), grouped.first.begin());
    std::vector<std::uint32_t> next(grouped.first.begin(), grouped.first.end() - 1);
    for (const Match& match : matches) {
        grouped.positions[next[match.key]++] = match.position;
    }
    return grouped;
}

// The records a car-by-car search takes from a key's pattern starts: the first start, then
// the first one from 18 bytes behind the last record on. A pattern within the first three
// bytes leaves no room for a record and ends the search for that car. Nothing when a
// record's data-set number would lie beyond the save game.
std::optional<PositionsByKey> RecordPositions(const PositionsByKey& starts, std::size_t saveSize) {
    PositionsByKey records{{0}, {}};
    records.first.reserve(starts.first.size());
    for (std::size_t key = 0; key + 1 < starts.first.size(); ++key) {
        const std::span<const std::uint32_t> keyStarts = starts.Of(key);
        auto next = keyStarts.begin();
        while (next != keyStarts.end() && *next > layout::kRecordLead) {
            const auto record = static_cast<std::uint32_t>(*next - layout::kRecordLead);
            if (record + layout::kDataSetDistance > saveSize) {
                return std::nullopt;
            }
            records.positions.push_back(record);
            next = std::lower_bound(next, keyStarts.end(), record + layout::kDataSetDistance);
        }
        records.first.push_back(static_cast<std::uint32_t>(records.positions.size()));
    }
    return records;
}

std::uint8_t ByteAt(std::span<const std::uint8_t> save, std::int64_t position) {
    return save[static_cast<std::size_t>(position - 1)];
}

std::string Decimal(std::uint64_t value) {
    char digits[20];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    return std::string(digits, end);
}

// Fills the row of a record; false when its data block does not fit in the save game, which
// only a buffer shorter than a save game allows.
bool FillRow(CarRow& row, std::string_view name, std::size_t slot, std::uint32_t record,
             std::size_t carIndex, std::span<const std::uint8_t> save) {
    row[Column::Wagen] = name;
    row[Column::Slot] = ZeroPadded(slot, 3);
    row[Column::Position] = ZeroPadded(record, 5);
    const int dataSet = ByteAt(save, record + layout::kDataSetDistance);
    row[Column::Datensatz] = Decimal(static_cast<std::uint64_t>(dataSet));
    row[Column::CarIndex] = Decimal(carIndex);
    if (dataSet >= layout::kFirstDuplicateDataSet) {
        return true;
    }
    const std::int64_t block = layout::DatenStart(dataSet);
    if (block + layout::kJunkmanOffset > static_cast<std::int64_t>(save.size())) {
        return false;
    }
    for (int category = 0; category < layout::kCategoryCount; ++category) {
        row[LevelColumn(category)] = Decimal(ByteAt(save, block + layout::kLevelOffset[category]));
    }
    row[Column::DatenStart] = Decimal(static_cast<std::uint64_t>(block));
    row[Column::Junkman] = Decimal(ByteAt(save, block + layout::kJunkmanOffset));
    return true;
}

}  // namespace

std::optional<std::vector<CarRow>> FindCarRows(const CarTable& table,
                                               std::span<const std::uint8_t> save,
                                               std::uint8_t filter) {
    const KeyIndex& keys = table.keys();
    const std::optional<PositionsByKey> records =
        RecordPositions(PatternStarts(keys, save, filter), save.size());
    if (!records) {
        return std::nullopt;
    }
    std::vector<CarRow> rows;
    rows.reserve(records->positions.size());
    for (std::size_t car = 0; car < table.size(); ++car) {
        const std::uint32_t key = keys.KeyOfCar(car);
        if (key == KeyIndex::kNoKey) {
            continue;
        }
        for (const std::uint32_t record : records->Of(key)) {
            CarRow& row = rows.emplace_back();
            if (!FillRow(row, table.at(car + 1).name, rows.size(), record, car + 1, save)) {
                return std::nullopt;
            }
        }
    }
    return rows;
}

}  // namespace kolbenhub
