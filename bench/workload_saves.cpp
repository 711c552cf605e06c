#include "workload_saves.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "format/categories.h"
#include "format/save_layout.h"

namespace kolbenhub::bench {

namespace {

namespace lay = layout;

// Where a player's records begin, and how far apart they lie: well before the data blocks.
constexpr std::size_t kPlayerFirstRecord = 2'048;
constexpr std::size_t kPlayerRecordSpacing = 96;
constexpr std::size_t kDenseRecordSpacing = 16;

struct Record {
    std::span<const std::uint8_t> key;
    std::uint8_t lead;  // the three bytes before the zeros, which the search skips
    std::uint8_t dataSet;
};

std::span<const std::uint8_t> KeyOfCar(const CarTable& cars, std::size_t carIndex) {
    const auto key = cars.at(carIndex).key;
    if (!key || key->size() + lay::kRecordLead + lay::kPatternZeroBytes >= lay::kDataSetDistance) {
        throw std::invalid_argument("a generated car needs a short key");
    }
    return *key;
}

// Lays a record in at `offset` (counted from 0).
void WriteRecord(Bytes& save, std::size_t offset, const Record& record) {
    for (std::size_t i = 0; i < lay::kRecordLead; ++i) {
        save.at(offset + i) = record.lead;
    }
    std::size_t at = offset + lay::kRecordLead + lay::kPatternZeroBytes;
    for (const std::uint8_t byte : record.key) {
        save.at(at++) = byte;
    }
    save.at(at) = lay::kFilterCareerCars;
    save.at(offset + lay::kDataSetDistance) = record.dataSet;
}

// Levels and Junkman byte of a data set, varied a little from car to car.
void WriteDataBlock(Bytes& save, int dataSet) {
    const auto block = static_cast<std::size_t>(lay::BlockOffset(dataSet));
    for (int category = 0; category < kCategoryCount; ++category) {
        save.at(block + static_cast<std::size_t>(kCategories[category].levelOffset)) =
            static_cast<std::uint8_t>((dataSet + category) % 4);
    }
    save.at(block + lay::kJunkmanOffset) = static_cast<std::uint8_t>(dataSet % 8);
}

}  // namespace

Bytes PlayerSave(const CarTable& cars, std::size_t records) {
    if (records > cars.size() || records >= static_cast<std::size_t>(lay::kFirstDuplicateDataSet)) {
        throw std::invalid_argument("too many records for a player's save game");
    }
    Bytes save(lay::kSaveSize, 0);
    for (std::size_t i = 0; i < records; ++i) {
        const int dataSet = static_cast<int>(i) + 1;
        WriteRecord(save, kPlayerFirstRecord + i * kPlayerRecordSpacing,
                    {KeyOfCar(cars, i + 1), 0x5A, static_cast<std::uint8_t>(dataSet)});
        WriteDataBlock(save, dataSet);
    }
    return save;
}

Bytes DenseSave(const CarTable& cars) {
    Bytes save(lay::kSaveSize, 0);
    // The data-set byte of the last record still has to lie inside the save game.
    const std::size_t records =
        (lay::kSaveSize - 1 - lay::kDataSetDistance) / kDenseRecordSpacing + 1;
    const std::size_t carStep = std::max<std::size_t>(1, cars.size() / records);
    for (std::size_t i = 0; i < records; ++i) {
        const std::size_t carIndex = 1 + (i * carStep) % cars.size();
        // Data set 0 keeps the zero runs unbroken: its byte is the next record's lead.
        WriteRecord(save, i * kDenseRecordSpacing, {KeyOfCar(cars, carIndex), 0, 0});
    }
    return save;
}

}  // namespace kolbenhub::bench
