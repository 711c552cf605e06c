#include "format/backup.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "format/file_replacement.h"

namespace kolbenhub {

namespace {

bool NameTaken(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::symlink_status(path, error).type();
    // A name the system can say nothing of (too long, in a folder it may not look into) is
    // tried all the same: creating the backup then says why it cannot be made.
    return type != std::filesystem::file_type::not_found &&
           type != std::filesystem::file_type::none;
}

// How often a backup name found free may be taken by another program before the backup gives up.
constexpr int kNameTries = 100;

}  // namespace

std::filesystem::path BackupName(const std::filesystem::path& file, unsigned long number) {
    std::filesystem::path name = file;
    name += ".~" + std::to_string(number);
    return name;
}

std::optional<BackupNameParts> SplitBackupName(const std::filesystem::path& backup) {
    using Name = std::filesystem::path::string_type;
    using Character = std::filesystem::path::value_type;
    const Name name = backup.filename().native();
    const Name marker = {Character('.'), Character('~')};
    const auto at = name.rfind(marker);
    const auto number = at == Name::npos ? name.end() : name.begin() + at + marker.size();
    const bool digits = number != name.end() && std::all_of(number, name.end(), [](Character c) {
                            return c >= Character('0') && c <= Character('9');
                        });
    if (!digits || at == 0) {
        return std::nullopt;
    }
    return BackupNameParts{backup.parent_path() / Name(name.substr(0, at)),
                           Name(number, name.end())};
}

std::filesystem::path NextBackupName(const std::filesystem::path& file) {
    unsigned long number = 1;
    while (NameTaken(BackupName(file, number))) {
        ++number;
    }
    return BackupName(file, number);
}

KeptBackup KeepBackup(const Disk& disk, const std::filesystem::path& file,
                      std::span<const std::uint8_t> bytes) {
    KeptBackup backup{NextBackupName(file), std::nullopt};
    backup.problem = WritePending(disk, file, bytes, file);
    if (backup.problem) {
        return backup;
    }
    // Renamed only to a free name: whatever appeared under it meanwhile is left alone.
    for (int tries = 0;; ++tries) {
        backup.problem = disk.RenameToFree(PendingName(file), backup.name);
        if (backup.problem != FileProblem::NameTaken || tries == kNameTries) {
            break;
        }
        backup.name = NextBackupName(file);
    }
    if (backup.problem) {
        DropPending(disk, file);
        return backup;
    }
    backup.problem = disk.SyncFolder(file.parent_path());
    return backup;
}

}  // namespace kolbenhub
