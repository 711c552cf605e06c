/*
 * Sums up a save game's stage, cash, car counts and checksum state, and names the cars whose
 * tuning differs from a backup's. Stage and cash are read only once the game header is confirmed,
 * which also proves the size their offsets need. The car search and the checksum test run either
 * way, so a summary without a header still has its counts.
 */
#include "format/save_summary.h"

#include <algorithm>
#include <variant>

#include "format/car_search.h"
#include "format/little_endian.h"
#include "format/save_checksums.h"
#include "format/save_file.h"
#include "format/save_layout.h"

namespace kolbenhub {

namespace {

// The prologue value is tested before the range from 1 to kLowestBlacklistPlace; a byte that fits
// neither gives nothing rather than a made-up stage.
std::optional<CareerStage> StageOf(std::uint8_t stage) {
    if (stage == layout::kPrologueStage) {
        return CareerStage{true, 0};
    }
    if (stage >= 1 && stage <= layout::kLowestBlacklistPlace) {
        return CareerStage{false, stage};
    }
    return std::nullopt;
}

std::size_t CarsFound(std::span<const std::uint8_t> save, const CarTable& cars,
                      std::uint8_t filter) {
    const std::optional<std::vector<CarRecord>> records = FindCarRecords(cars, save, filter);
    // A search that gives no list counts as no cars.
    return records ? records->size() : 0;
}

// The records of both options, in the order they lie in the file.
std::vector<CarRecord> RecordsInFileOrder(std::span<const std::uint8_t> save,
                                          const CarTable& cars) {
    std::vector<CarRecord> records;
    for (const std::uint8_t filter : {layout::kFilterCareerCars, layout::kFilterMyCars}) {
        if (auto found = FindCarRecords(cars, save, filter)) {
            records.insert(records.end(), found->begin(), found->end());
        }
    }
    // The two searches were appended one after the other, so only sorting by offset mixes their
    // records into file order.
    std::ranges::sort(records, {}, &CarRecord::offset);
    return records;
}

// Both files are read at the record's own offset, whichever of them it came from. A record without
// a block never differs.
bool TuningDiffers(const CarRecord& record, std::span<const std::uint8_t> save,
                   std::span<const std::uint8_t> backup) {
    return record.block && ReadTuningBlock(save, record.block->blockOffset) !=
                               ReadTuningBlock(backup, record.block->blockOffset);
}

}  // namespace

SaveGameSummary Summarize(std::span<const std::uint8_t> save, const CarTable& cars) {
    SaveGameSummary summary;
    summary.gameHeader = HasGameHeader(save);
    if (summary.gameHeader) {
        summary.stage = StageOf(save[layout::kCareerStageOffset]);
        summary.cash = ReadLittleEndian32(&save[layout::kCashOffset]);
    }
    summary.careerCars = CarsFound(save, cars, layout::kFilterCareerCars);
    summary.myCars = CarsFound(save, cars, layout::kFilterMyCars);
    summary.checksumsHold = ChecksumsHold(save);
    return summary;
}

std::optional<SaveGameSummary> SummarizeFile(const std::filesystem::path& file,
                                             const CarTable& cars) {
    const std::variant<SaveBytes, ReadFailure> read = ReadSaveGame(file);
    const auto* bytes = std::get_if<SaveBytes>(&read);
    // The reason for a failed read is dropped here.
    return bytes ? std::optional(Summarize(*bytes, cars)) : std::nullopt;
}

// Files can be unequal with no car named, when they differ only outside the tuning blocks of the
// records found.
BackupDifference CompareWithBackup(std::span<const std::uint8_t> save,
                                   std::span<const std::uint8_t> backup, const CarTable& cars) {
    BackupDifference difference;
    difference.equal = std::ranges::equal(save, backup);
    if (difference.equal) {
        return difference;
    }
    // The save game's records first: a car the backup alone holds follows them.
    std::vector<std::size_t> named;
    for (const auto file : {save, backup}) {
        for (const CarRecord& record : RecordsInFileOrder(file, cars)) {
            // The same car may turn up again in the second file: one with index 3 and other levels
            // in the backup is named from the save game and skipped the second time.
            if (TuningDiffers(record, save, backup) &&
                std::ranges::find(named, record.carIndex) == named.end()) {
                named.push_back(record.carIndex);
                difference.changedCars.emplace_back(cars.at(record.carIndex).name);
            }
        }
    }
    return difference;
}

}  // namespace kolbenhub
