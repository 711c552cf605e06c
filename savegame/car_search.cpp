#include "savegame/car_search.h"

#include <algorithm>
#include <string>

#include "savegame/save_layout.h"

namespace kolbenhub {

namespace {

using Positions = std::vector<std::uint32_t>;  // positions, counted from 1, ascending

// For every key of the table, where its pattern (three zero bytes, the key, the filter byte)
// starts in the save game. One pass serves all cars.
std::vector<Positions> PatternStarts(const KeyIndex& keys, std::span<const std::uint8_t> save,
                                     std::uint8_t filter) {
    std::vector<Positions> starts(keys.KeyCount());
    if (starts.empty()) {
        return starts;
    }
    for (std::size_t offset = 0; offset + layout::kPatternZeroBytes < save.size(); ++offset) {
        if ((save[offset] | save[offset + 1] | save[offset + 2]) != 0) {
            continue;
        }
        keys.ForEachMatch(save, offset + layout::kPatternZeroBytes, filter,
                          [&](std::uint32_t key) {
                              starts[key].push_back(static_cast<std::uint32_t>(offset + 1));
                          });
    }
    return starts;
}

// The records a car-by-car search takes from a key's pattern starts: the first start, then
// the first one from 18 bytes behind the last record on. A pattern within the first three
// bytes leaves no room for a record and ends the search for that car.
std::optional<Positions> RecordPositions(const Positions& starts, std::size_t saveSize) {
    Positions records;
    auto next = starts.begin();
    while (next != starts.end() && *next > layout::kRecordLead) {
        const std::uint32_t record = *next - static_cast<std::uint32_t>(layout::kRecordLead);
        if (record + layout::kDataSetDistance > saveSize) {
            return std::nullopt;
        }
        records.push_back(record);
        next = std::lower_bound(next, starts.end(), record + layout::kDataSetDistance);
    }
    return records;
}

std::uint8_t ByteAt(std::span<const std::uint8_t> save, std::int64_t position) {
    return save[static_cast<std::size_t>(position - 1)];
}

// The row of a record; nothing when its data block does not fit in the save game, which
// only a buffer shorter than a save game allows.
std::optional<CarRow> MakeRow(const std::string& name, std::uint32_t record,
                              std::size_t carIndex, std::span<const std::uint8_t> save) {
    CarRow row;
    row[Column::Wagen] = name;
    row[Column::Position] = ZeroPadded(record, 5);
    const int dataSet = ByteAt(save, record + layout::kDataSetDistance);
    row[Column::Datensatz] = std::to_string(dataSet);
    row[Column::CarIndex] = std::to_string(carIndex);
    if (dataSet < layout::kFirstDuplicateDataSet) {
        const std::int64_t block = layout::DatenStart(dataSet);
        if (block + layout::kJunkmanOffset > static_cast<std::int64_t>(save.size())) {
            return std::nullopt;
        }
        for (int category = 0; category < layout::kCategoryCount; ++category) {
            row[LevelColumn(category)] =
                std::to_string(ByteAt(save, block + layout::kLevelOffset[category]));
        }
        row[Column::DatenStart] = std::to_string(block);
        row[Column::Junkman] = std::to_string(ByteAt(save, block + layout::kJunkmanOffset));
    }
    return row;
}

}  // namespace

std::optional<std::vector<CarRow>> FindCarRows(const CarTable& table,
                                               std::span<const std::uint8_t> save,
                                               std::uint8_t filter) {
    const KeyIndex& keys = table.keys();
    const std::vector<Positions> starts = PatternStarts(keys, save, filter);
    std::vector<Positions> records;
    records.reserve(starts.size());
    for (const Positions& keyStarts : starts) {
        auto picked = RecordPositions(keyStarts, save.size());
        if (!picked) {
            return std::nullopt;
        }
        records.push_back(std::move(*picked));
    }

    std::vector<CarRow> rows;
    for (std::size_t car = 0; car < table.size(); ++car) {
        const std::uint32_t key = keys.KeyOfCar(car);
        if (key == KeyIndex::kNoKey) {
            continue;
        }
        for (const std::uint32_t record : records[key]) {
            std::optional<CarRow> row = MakeRow(table.at(car + 1).name, record, car + 1, save);
            if (!row) {
                return std::nullopt;
            }
            rows.push_back(std::move(*row));
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i][Column::Slot] = ZeroPadded(i + 1, 3);
    }
    return rows;
}

}  // namespace kolbenhub
