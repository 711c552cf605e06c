#include "format/replace_with_backup.h"

#include <algorithm>
#include <variant>

#include "format/backup.h"
#include "format/file_replacement.h"
#include "format/write_turn.h"

namespace kolbenhub {

namespace {

// Why the file as read is not the one the change was made from; nothing when it is.
std::optional<WriteOutcome> Mismatch(const std::variant<FileContent, FileProblem>& read,
                                     std::span<const std::uint8_t> expected) {
    if (const auto* problem = std::get_if<FileProblem>(&read)) {
        return UnreadOutcome(*problem);
    }
    const FileContent& current = std::get<FileContent>(read);
    if (current.size() != expected.size()) {
        return WriteOutcome{WriteStatus::SizeChanged, {}, std::nullopt};
    }
    if (!std::ranges::equal(current, expected)) {
        return WriteOutcome{WriteStatus::ChangedSinceLoading, {}, std::nullopt};
    }
    return std::nullopt;
}

}  // namespace

WriteOutcome UnreadOutcome(FileProblem problem) {
    return {
        problem == FileProblem::Missing ? WriteStatus::SaveGameMissing : WriteStatus::Unreadable,
        {},
        problem};
}

WriteOutcome ReplaceWithBackup(const Disk& disk, const std::filesystem::path& given,
                               std::span<const std::uint8_t> expected,
                               std::span<const std::uint8_t> replacement) {
    // Beside the file itself, and its backups too, where the player linked to it.
    const std::filesystem::path file = ThroughLinks(given);
    const WriteTurn turn(file.parent_path());
    if (!turn.Taken()) {
        return {WriteStatus::Busy, {}, FileProblem::InUse};
    }
    // One read: what is compared is what is backed up.
    const std::variant<FileContent, FileProblem> read = disk.Read(file);
    if (std::optional<WriteOutcome> mismatch = Mismatch(read, expected)) {
        return *mismatch;
    }
    const FileContent& current = std::get<FileContent>(read);
    if (const Refusal refusal = disk.CheckReplaceable(file)) {
        return {WriteStatus::WriteProtected, {}, refusal};
    }
    KeptBackup backup = KeepBackup(disk, file, current);
    if (backup.problem) {
        return {WriteStatus::BackupFailed, std::move(backup.name), backup.problem};
    }
    if (const Refusal refusal = WritePending(disk, file, replacement, file)) {
        return {WriteStatus::WriteFailed, std::move(backup.name), refusal};
    }
    // Another program may have written the file meanwhile, outside any turn.
    if (std::optional<WriteOutcome> mismatch = Mismatch(disk.Read(file), current)) {
        DropPending(disk, file);
        mismatch->backup = std::move(backup.name);
        return *mismatch;
    }
    if (const Refusal refusal = PutPendingInPlace(disk, file)) {
        return {WriteStatus::WriteFailed, std::move(backup.name), refusal};
    }
    return {WriteStatus::Saved, std::move(backup.name), std::nullopt};
}

}  // namespace kolbenhub
