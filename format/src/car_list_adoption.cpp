#include "format/car_list_adoption.h"

#include <system_error>
#include <variant>
#include <vector>

#include "format/backup.h"
#include "format/car_list_file.h"
#include "format/whole_file.h"

namespace kolbenhub {

namespace {

// The copy waits here, in the same folder, until it is complete on the disk.
std::filesystem::path PendingName(const std::filesystem::path& ownList) {
    std::filesystem::path pending = ownList;
    pending += ".tmp";
    return pending;
}

bool WriteComplete(const Disk& disk, const Bytes& bytes, const std::filesystem::path& path) {
    File file = disk.CreateNewFile(path);
    return file && disk.WriteAt(file.get(), 0, bytes) && disk.SyncToDisk(file.get()) &&
           disk.Close(std::move(file));
}

// Keeps the own list that is there, if any; false when it is there but cannot be kept.
bool KeepEarlierList(const Disk& disk, CarListAdoption& adoption) {
    std::error_code error;
    if (!std::filesystem::exists(adoption.ownList, error)) {
        return !error;
    }
    const std::variant<FileContent, FileProblem> read = ReadWholeFile(adoption.ownList);
    const auto* earlier = std::get_if<FileContent>(&read);
    const std::filesystem::path backup = NextBackupName(adoption.ownList);
    if (earlier == nullptr || !MakeBackup(disk, *earlier, backup)) {
        return false;
    }
    adoption.backup = backup;
    return true;
}

// Makes the folder and every missing one above it. Each new name is synced into the folder
// that holds it, as a file's would be: a list reported adopted must not vanish with a folder
// that a power cut took back.
bool MakeFolders(const Disk& disk, const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> missing;  // the innermost first
    std::error_code error;
    for (std::filesystem::path level = folder;
         level.has_relative_path() && !std::filesystem::exists(level, error) && !error;
         level = level.parent_path()) {
        missing.push_back(level);
    }
    if (error) {
        return false;
    }
    for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
        if (!disk.CreateFolder(*level)) {
            return false;
        }
        disk.SyncFolder(level->parent_path());  // as below: a failed sync takes nothing back
    }
    return true;
}

void Remove(const std::filesystem::path& path) {
    std::error_code ignored;  // what cannot be removed stays, and harms nothing
    std::filesystem::remove(path, ignored);
}

}  // namespace

CarListAdoption AdoptCarList(const Disk& disk, const std::filesystem::path& file,
                             const std::filesystem::path& ownFolder) {
    CarListAdoption adoption;
    adoption.ownList = CarListPath(ownFolder);
    std::variant<OfferedList, CarListRefusal> offered = ReadOfferedCarList(file);
    if (const auto* refusal = std::get_if<CarListRefusal>(&offered)) {
        adoption.refusal = *refusal;
        return adoption;
    }
    const FileContent& bytes = std::get<OfferedList>(offered).bytes;
    CarTable& cars = std::get<OfferedList>(offered).cars;
    adoption.status = AdoptionStatus::WriteFailed;
    const std::filesystem::path pending = PendingName(adoption.ownList);
    if (!MakeFolders(disk, ownFolder)) {
        return adoption;
    }
    Remove(pending);  // left by an adoption that was cut short
    if (!WriteComplete(disk, bytes, pending)) {
        Remove(pending);
        return adoption;
    }
    if (!KeepEarlierList(disk, adoption) || !disk.ReplaceWith(pending, adoption.ownList)) {
        Remove(pending);
        if (adoption.backup) {
            Remove(*adoption.backup);  // the list it keeps is still in its place
            adoption.backup.reset();
        }
        return adoption;
    }
    // The list is in its place now; a folder the system cannot sync only leaves it less sure
    // to survive a power cut, which is no reason to take it back.
    disk.SyncFolder(ownFolder);
    adoption.status = AdoptionStatus::Adopted;
    adoption.cars = std::move(cars);
    return adoption;
}

}  // namespace kolbenhub
