#include "app/restore_command.h"

#include <variant>

#include "format/backup.h"
#include "format/backup_restore.h"
#include "texts/texts.h"

namespace kolbenhub {

CommandReport RestoreBackupFile(const Disk& disk, const std::filesystem::path& backup) {
    const std::optional<BackupNameParts> parts = SplitBackupName(backup);
    if (!parts) {
        return {{}, command_line::NotABackup(backup), kExitTrouble};
    }
    // What the save game holds now is what it is replaced from: only another program's write
    // between this read and the replacement stops the restore.
    const std::variant<FileContent, FileProblem> read = disk.Read(parts->of);
    const auto* listed = std::get_if<FileContent>(&read);
    const RestoreOutcome outcome =
        listed ? RestoreBackup(disk, parts->of, backup, *listed)
               : RestoreOutcome{std::nullopt, UnreadOutcome(std::get<FileProblem>(read))};
    const std::string line = command_line::RestoreReport(parts->of, backup, outcome);
    const bool restored = !outcome.backupRefused && outcome.written.status == WriteStatus::Saved;
    return restored ? CommandReport{line, {}, kExitFine} : CommandReport{{}, line, kExitTrouble};
}

}  // namespace kolbenhub
