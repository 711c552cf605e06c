#pragma once

// What a save game says of the player's career, and how a backup differs from it: the facts a
// list of save games shows beside each one.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "format/car_table.h"

namespace kolbenhub {

// The career's stage: the prologue, or the place on the Blacklist of the rival being
// challenged, from 15 down to 1.
struct CareerStage {
    bool prologue = false;
    int blacklistPlace = 0;  // 1 to 15 outside the prologue

    bool operator==(const CareerStage&) const = default;
};

struct SaveGameSummary {
    std::optional<CareerStage> stage;  // nothing for a value the game does not use
    std::optional<std::uint32_t> cash;
    std::size_t careerCars = 0;  // the records the car list knows under each option
    std::size_t myCars = 0;
    bool gameHeader = false;  // HasGameHeader: without it, no stage and no cash either
    bool checksumsHold = false;
};

// Only for a save game's bytes (exactly its size).
SaveGameSummary Summarize(std::span<const std::uint8_t> save, const CarTable& cars);
// The summary of the save game in the file; nothing where the system does not give a save
// game's bytes.
std::optional<SaveGameSummary> SummarizeFile(const std::filesystem::path& file,
                                             const CarTable& cars);

struct BackupDifference {
    bool equal = false;
    // The cars whose eight bytes differ, by their names in the car list, in the save game's
    // order; empty when only other bytes differ.
    std::vector<std::string> changedCars;
};

// How a backup differs from the save game now; both of a save game's size.
BackupDifference CompareWithBackup(std::span<const std::uint8_t> save,
                                   std::span<const std::uint8_t> backup, const CarTable& cars);

}  // namespace kolbenhub
