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
    while (FileExists(BackupName(save, number))) {
        ++number;
    }
    return BackupName(save, number);
}

bool MakeBackup(const std::filesystem::path& save, const std::filesystem::path& backup) {
    std::error_code error;
    const bool nameWasFree = !std::filesystem::exists(backup, error) && !error;
    // Without overwrite, whatever appeared under the name meanwhile is left alone.
    if (std::filesystem::copy_file(save, backup, std::filesystem::copy_options::none, error)) {
        return true;
    }
    if (nameWasFree) {
        std::filesystem::remove(backup, error);  // an incomplete copy is no backup
    }
    return false;
}

}  // namespace kolbenhub
