/*
 * Picks a numbered name beside the save game and copies the bytes there, keeping the copy only
 * once it is complete on the disk.
 */
#include "format/backup.h"

#include <string>

#include "format/save_file.h"

namespace kolbenhub {

std::filesystem::path BackupName(const std::filesystem::path& save, unsigned long number) {
    std::filesystem::path name = save;
    name += ".~" + std::to_string(number);
    return name;
}

std::filesystem::path NextBackupName(const std::filesystem::path& save) {
    unsigned long number = 1;
    // The lowest free number wins: with .~1 and .~3 present, the next is .~2.
    while (FileExists(BackupName(save, number))) {
        ++number;
    }
    return BackupName(save, number);
}

bool MakeBackup(const Disk& disk, std::span<const std::uint8_t> save,
                const std::filesystem::path& backup) {
    // Created exclusively: whatever appeared under the name meanwhile is left alone.
    File file = disk.CreateNewFile(backup);
    if (!file) {
        return false;
    }
    const bool complete = disk.WriteAt(file.get(), 0, save) && disk.SyncToDisk(file.get()) &&
                          disk.Close(std::move(file)) && disk.SyncFolder(backup.parent_path());
    if (!complete) {
        // Closes the file if a step before Close failed, since Windows may refuse to remove an
        // open file.
        file.reset();
        std::error_code error;
        std::filesystem::remove(backup, error);  // an incomplete copy is no backup
    }
    return complete;
}

}  // namespace kolbenhub
