/*
 * Puts a backup's bytes back as the save game, handing `listed` to ReplaceWithBackup as the
 * content the save is expected to hold.
 */
#include "format/backup_restore.h"

#include <variant>

#include "format/save_layout.h"

namespace kolbenhub {

RestoreOutcome RestoreBackup(const Disk& disk, const std::filesystem::path& save,
                             const std::filesystem::path& backup,
                             std::span<const std::uint8_t> listed) {
    const std::variant<FileContent, FileProblem> read = disk.Read(backup);
    if (const auto* problem = std::get_if<FileProblem>(&read)) {
        return {ReadFailure{*problem}, {WriteStatus::Unreadable, {}, *problem}};
    }
    const FileContent& bytes = std::get<FileContent>(read);
    // Checked before the save game is touched; the read itself succeeded, so there is no system
    // problem to pass on.
    if (bytes.size() != layout::kSaveSize) {
        return {ReadFailure{std::nullopt}, {WriteStatus::SizeChanged, {}, std::nullopt}};
    }
    return {std::nullopt, ReplaceWithBackup(disk, save, listed, bytes)};
}

}  // namespace kolbenhub
