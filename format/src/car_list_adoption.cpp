#include "format/car_list_adoption.h"

#include <system_error>
#include <variant>
#include <vector>

#include "format/backup.h"
#include "format/car_list_file.h"
#include "format/file_replacement.h"
#include "format/whole_file.h"
#include "format/write_turn.h"

namespace kolbenhub {

namespace {

// Keeps the own list that is there, if any. Anything but a file under its name stops the
// adoption: the player has to move it away, and is told so.
bool KeepEarlierList(const Disk& disk, CarListAdoption& adoption) {
    const std::variant<FileContent, FileProblem> earlier = disk.Read(adoption.ownList);
    if (const auto* problem = std::get_if<FileProblem>(&earlier)) {
        if (*problem == FileProblem::Missing) {
            return true;
        }
        adoption.status = AdoptionStatus::OwnListBlocked;
        adoption.problem = *problem;
        return false;
    }
    KeptBackup backup = KeepBackup(disk, adoption.ownList, std::get<FileContent>(earlier));
    if (backup.problem) {
        adoption.problem = backup.problem;
        return false;
    }
    adoption.backup = std::move(backup.name);
    return true;
}

// Makes the folder and every missing one above it. Each new name is synced into the folder
// that holds it, as a file's would be: a list reported adopted must not vanish with a folder
// that a power cut took back.
Refusal MakeFolders(const Disk& disk, const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> missing;  // the innermost first
    std::error_code error;
    std::filesystem::path level = folder;
    for (; level.has_relative_path() && !std::filesystem::exists(level, error) && !error;
         level = level.parent_path()) {
        missing.push_back(level);
    }
    if (error) {
        return ProblemOf(error);
    }
    // What holds the innermost name that is there must be a folder: a file in its place is
    // what keeps the data folder from being made, whatever the system calls it.
    if (!std::filesystem::is_directory(level, error)) {
        return FileProblem::NotAFolder;
    }
    for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
        if (const Refusal refusal = disk.CreateFolder(*level)) {
            return refusal;
        }
        disk.SyncFolder(level->parent_path());  // as below: a failed sync takes nothing back
    }
    return std::nullopt;
}

// Writes the list in the own list's place, after keeping the earlier one; false, with the
// cause in the adoption, where that fails.
bool PutInPlace(const Disk& disk, const Bytes& bytes, CarListAdoption& adoption) {
    if (!KeepEarlierList(disk, adoption)) {
        return false;
    }
    adoption.problem = WriteWholeFile(disk, adoption.ownList, bytes);
    if (adoption.problem && adoption.backup) {
        disk.Remove(*adoption.backup);  // the list it keeps is still in its place
        adoption.backup.reset();
    }
    return !adoption.problem;
}

}  // namespace

CarListAdoption AdoptCarList(const Disk& disk, const std::filesystem::path& file,
                             const std::filesystem::path& ownFolder) {
    CarListAdoption adoption;
    adoption.ownList = ThroughLinks(CarListPath(ownFolder));
    std::variant<OfferedList, CarListRefusal> offered = ReadOfferedCarList(file);
    if (const auto* refusal = std::get_if<CarListRefusal>(&offered)) {
        adoption.refusal = *refusal;
        return adoption;
    }
    const FileContent& bytes = std::get<OfferedList>(offered).bytes;
    CarTable& cars = std::get<OfferedList>(offered).cars;
    adoption.status = AdoptionStatus::WriteFailed;
    adoption.problem = MakeFolders(disk, ownFolder);
    if (adoption.problem) {
        return adoption;
    }
    // Two adoptions at once take turns, so that each finds the list the other one left.
    const WriteTurn turn(ownFolder);
    if (!turn.Taken()) {
        adoption.status = AdoptionStatus::Busy;
        return adoption;
    }
    if (!PutInPlace(disk, bytes, adoption)) {
        return adoption;
    }
    adoption.status = AdoptionStatus::Adopted;
    adoption.cars = std::move(cars);
    return adoption;
}

}  // namespace kolbenhub
