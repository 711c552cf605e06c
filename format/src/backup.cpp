#include "format/backup.h"

#include <string>

#include "format/disk_file.h"
#include "format/save_file.h"

namespace kolbenhub {

std::filesystem::path BackupName(const std::filesystem::path& save, unsigned long number) {
    std::filesystem::path name = save;
    name += ".~" + std::to_string(number);
    return name;
}

std::filesystem::path NextBackupName(const std::filesystem::path& save) {
    unsigned long number = 1;
    while (FileExists(BackupName(save, number))) {
        ++number;
    }
    return BackupName(save, number);
}

bool MakeBackup(std::span<const std::uint8_t> save, const std::filesystem::path& backup) {
    // Created exclusively: whatever appeared under the name meanwhile is left alone.
    File file = CreateNewFile(backup);
    if (!file) {
        return false;
    }
    const bool complete = std::fwrite(save.data(), 1, save.size(), file.get()) == save.size() &&
                          SyncToDisk(file.get()) && std::fclose(file.release()) == 0 &&
                          SyncFolder(backup.parent_path());
    if (!complete) {
        file.reset();
        std::error_code error;
        std::filesystem::remove(backup, error);  // an incomplete copy is no backup
    }
    return complete;
}

}  // namespace kolbenhub
