#include "support/reference_search.h"

#include <algorithm>
#include <iomanip>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "savegame/save_layout.h"

namespace kolbenhub::test {

namespace {

using Pattern = std::vector<std::uint8_t>;

std::string Padded(std::int64_t value, int width) {
    std::ostringstream text;
    text << std::setw(width) << std::setfill('0') << value;
    return text.str();
}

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
    if (from > static_cast<std::int64_t>(save.size())) {
        return 0;
    }
    const auto start = save.begin() + (from - 1);
    const auto found = std::search(start, save.end(), pattern.begin(), pattern.end());
    return found == save.end() ? 0 : (found - save.begin()) + 1;
}

std::uint8_t At(const SaveBytes& save, std::int64_t position) {
    return save[static_cast<std::size_t>(position - 1)];
}

// Nothing when a byte of the row would lie beyond the buffer, as reading it would fail.
std::optional<CarRow> RowAt(const SaveBytes& save, std::string_view name, std::int64_t r,
                            std::size_t carIndex) {
    CarRow row;
    row[Column::Wagen] = name;
    row[Column::Position] = Padded(r, 5);
    const int d = At(save, r + static_cast<std::int64_t>(layout::kDataSetDistance));
    row[Column::Datensatz] = std::to_string(d);
    row[Column::CarIndex] = std::to_string(carIndex);
    if (d < layout::kFirstDuplicateDataSet) {
        const std::int64_t start = layout::DatenStart(d);
        if (start + layout::kJunkmanOffset > static_cast<std::int64_t>(save.size())) {
            return std::nullopt;
        }
        row[Column::DatenStart] = std::to_string(start);
        for (int category = 0; category < layout::kCategoryCount; ++category) {
            row[LevelColumn(category)] =
                std::to_string(At(save, start + layout::kLevelOffset[category]));
        }
        row[Column::Junkman] = std::to_string(At(save, start + layout::kJunkmanOffset));
    }
    return row;
}

}  // namespace

std::optional<std::vector<CarRow>> ReferenceCarRows(const CarTable& cars, const SaveBytes& save,
                                                    std::uint8_t filter) {
    const auto lead = static_cast<std::int64_t>(layout::kRecordLead);
    const auto dataSetDistance = static_cast<std::int64_t>(layout::kDataSetDistance);
    const auto size = static_cast<std::int64_t>(save.size());
    std::vector<CarRow> rows;
    for (std::size_t carIndex = 1; carIndex <= cars.size(); ++carIndex) {
        const Car car = cars.at(carIndex);
        if (!car.key) {
            continue;  // a key text that was no hexadecimal number never matches
        }
        const Pattern pattern = PatternOf(*car.key, filter);
        std::int64_t p = Find(save, pattern, 1);
        std::int64_t r = p > 0 ? p - lead : 0;
        while (r >= 1) {
            if (r + dataSetDistance > size) {
                return std::nullopt;  // the data-set number would lie beyond the save game
            }
            std::optional<CarRow> row = RowAt(save, car.name, r, carIndex);
            if (!row) {
                return std::nullopt;
            }
            rows.push_back(std::move(*row));
            p = Find(save, pattern, r + dataSetDistance);
            r = p > 0 ? p - lead : 0;
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i][Column::Slot] = Padded(static_cast<std::int64_t>(i + 1), 3);
    }
    return rows;
}

}  // namespace kolbenhub::test
