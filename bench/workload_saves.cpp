#include "workload_saves.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "format/categories.h"
#include "format/save_layout.h"
#include "tools/save_builder.h"

namespace kolbenhub::bench {

namespace {

namespace lay = layout;

// Where a player's records begin, and how far apart they lie: well before the data blocks.
constexpr std::size_t kPlayerFirstRecord = 2'048;
constexpr std::size_t kPlayerRecordSpacing = 96;
constexpr std::size_t kDenseRecordSpacing = 16;

tools::KeyBytes KeyOfCar(const CarTable& cars, std::size_t carIndex) {
    const auto key = cars.at(carIndex).key;
    if (!key || key->size() + lay::kRecordLead + lay::kPatternZeroBytes >= lay::kDataSetDistance) {
        throw std::invalid_argument("a generated car needs a short key");
    }
    return {key->begin(), key->end()};
}

// Lays a record in at `offset` (counted from 0), after `lead` in the three bytes before its
// zeros, which the search skips.
void AddRecord(tools::SaveBuilder& save, std::size_t offset, const tools::KeyBytes& key,
               std::uint8_t lead, std::uint8_t dataSet) {
    const auto position = static_cast<std::int64_t>(offset) + 1;
    for (std::size_t i = 0; i < lay::kRecordLead; ++i) {
        save.Byte(position + static_cast<std::int64_t>(i), lead);
    }
    save.Record(position, key, lay::kFilterCareerCars, dataSet);
}

// Levels and Junkman byte of a data set, varied a little from car to car.
void AddDataBlock(tools::SaveBuilder& save, int dataSet) {
    tools::LevelBytes levels{};
    for (int category = 0; category < kCategoryCount; ++category) {
        levels[category] = static_cast<std::uint8_t>((dataSet + category) % 4);
    }
    save.Levels(dataSet, levels).Junkman(dataSet, static_cast<std::uint8_t>(dataSet % 8));
}

}  // namespace

Bytes PlayerSave(const CarTable& cars, std::size_t records) {
    if (records > cars.size() || records >= static_cast<std::size_t>(lay::kFirstDuplicateDataSet)) {
        throw std::invalid_argument("too many records for a player's save game");
    }
    tools::SaveBuilder save;
    for (std::size_t i = 0; i < records; ++i) {
        const int dataSet = static_cast<int>(i) + 1;
        AddRecord(save, kPlayerFirstRecord + i * kPlayerRecordSpacing, KeyOfCar(cars, i + 1), 0x5A,
                  static_cast<std::uint8_t>(dataSet));
        AddDataBlock(save, dataSet);
    }
    return save.Bytes();
}

Bytes DenseSave(const CarTable& cars) {
    tools::SaveBuilder save;
    // The data-set byte of the last record still has to lie inside the save game.
    const std::size_t records =
        (lay::kSaveSize - 1 - lay::kDataSetDistance) / kDenseRecordSpacing + 1;
    const std::size_t carStep = std::max<std::size_t>(1, cars.size() / records);
    for (std::size_t i = 0; i < records; ++i) {
        const std::size_t carIndex = 1 + (i * carStep) % cars.size();
        // Data set 0 keeps the zero runs unbroken: its byte is the next record's lead.
        AddRecord(save, i * kDenseRecordSpacing, KeyOfCar(cars, carIndex), 0, 0);
    }
    return save.Bytes();
}

}  // namespace kolbenhub::bench
