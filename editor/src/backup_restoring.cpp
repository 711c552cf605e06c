// Restoring a backup: the save game replaced by it, then opened anew.

#include "editor/editor.h"
#include "format/backup_restore.h"

namespace kolbenhub {

Opening Editor::RestoreBackup(const ChosenFile& save, const std::filesystem::path& backup,
                              std::span<const std::uint8_t> listed) {
    const RestoreOutcome outcome = kolbenhub::RestoreBackup(disk_, save.path, backup, listed);
    Tell(messages::RestoreReport(save.path, backup, outcome));
    const bool restored = !outcome.backupRefused && outcome.written.status == WriteStatus::Saved;
    // What the tuning frame held belonged to the state that was replaced.
    const bool opened = restored && LoadSaveGame(save);
    return {Told(), opened};
}

}  // namespace kolbenhub
