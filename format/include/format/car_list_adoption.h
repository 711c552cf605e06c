#pragma once

// Adopting a car list: the player brings a list that matches their game, and the program keeps
// a copy of it, byte for byte, as the player's own list in the program's data folder, where it
// is found first from then on and where no update of the program overwrites it.

#include <cstddef>
#include <filesystem>
#include <optional>

#include "format/car_list_offer.h"
#include "format/car_table.h"
#include "format/disk.h"
#include "format/file_problem.h"

namespace kolbenhub {

enum class AdoptionStatus {
    Adopted,
    NotACarList,     // the file is refused as a car list: `refusal` says why
    OwnListBlocked,  // a folder, a pipe or another unreadable thing stands in the own list's place
    Busy,            // another adoption kept the data folder's turn
    WriteFailed,     // the own list could not be written: it is left as it was, or still absent
};

struct CarListAdoption {
    AdoptionStatus status = AdoptionStatus::NotACarList;
    CarListRefusal refusal = NoFindableCar{};
    CarTable cars;                  // the adopted list, when adopted
    std::filesystem::path ownList;  // where the own list lives
    // Where the own list that was there before is kept, when there was one.
    std::optional<std::filesystem::path> backup;
    Refusal problem;  // why the own list is blocked or could not be written
};

// Copies `file` into `ownFolder` as the player's own car list. An own list that was there is
// first kept beside it as a numbered backup, never overwritten; the copy is written whole beside
// it, put on the disk and only then put in the list's place, so that a failure at any step
// leaves the own list exactly as it was.
CarListAdoption AdoptCarList(const Disk& disk, const std::filesystem::path& file,
                             const std::filesystem::path& ownFolder);

}  // namespace kolbenhub
