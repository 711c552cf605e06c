#include "format/file_replacement.h"

#include <system_error>
#include <utility>

namespace kolbenhub {

namespace {

// A copy left by a write that was cut short; anything but a file stays, and the new copy's
// creation then says what holds the name.
void RemoveLeftover(const Disk& disk, const std::filesystem::path& pending) {
    std::error_code error;
    if (std::filesystem::symlink_status(pending, error).type() ==
        std::filesystem::file_type::regular) {
        disk.Remove(pending);
    }
}

Refusal WriteAll(const Disk& disk, File file, std::span<const std::uint8_t> bytes) {
    Refusal refusal = disk.WriteAt(file.get(), 0, bytes);
    if (!refusal) {
        refusal = disk.SyncToDisk(file.get());
    }
    // Closed also after a failure, so that the copy can be removed on every system.
    const Refusal closed = disk.Close(std::move(file));
    return refusal ? refusal : closed;
}

}  // namespace

std::filesystem::path ThroughLinks(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_symlink(file, error)) {
        return file;
    }
    std::filesystem::path target = std::filesystem::canonical(file, error);
    return error ? file : target;
}

std::filesystem::path PendingName(const std::filesystem::path& target) {
    std::filesystem::path pending = target;
    pending += ".~tmp";
    return pending;
}

Refusal WritePending(const Disk& disk, const std::filesystem::path& target,
                     std::span<const std::uint8_t> bytes, const std::filesystem::path& like) {
    const std::filesystem::path pending = PendingName(target);
    RemoveLeftover(disk, pending);
    std::variant<File, FileProblem> created = disk.CreateNewFile(pending, like);
    if (const auto* problem = std::get_if<FileProblem>(&created)) {
        return *problem;
    }
    const Refusal refusal = WriteAll(disk, std::move(std::get<File>(created)), bytes);
    if (refusal) {
        DropPending(disk, target);
    }
    return refusal;
}

Refusal PutPendingInPlace(const Disk& disk, const std::filesystem::path& target) {
    if (const Refusal refusal = disk.ReplaceWith(PendingName(target), target)) {
        DropPending(disk, target);
        return refusal;
    }
    disk.SyncFolder(target.parent_path());
    return std::nullopt;
}

void DropPending(const Disk& disk, const std::filesystem::path& target) {
    disk.Remove(PendingName(target));  // what cannot be removed is removed by the next write
}

Refusal WriteWholeFile(const Disk& disk, const std::filesystem::path& given,
                       std::span<const std::uint8_t> bytes) {
    const std::filesystem::path path = ThroughLinks(given);
    std::error_code error;
    const bool replaces = std::filesystem::is_regular_file(path, error);
    if (const Refusal refusal =
            WritePending(disk, path, bytes, replaces ? path : std::filesystem::path())) {
        return refusal;
    }
    return PutPendingInPlace(disk, path);
}

}  // namespace kolbenhub
