#include "support/faulty_disk.h"

#include <array>
#include <string_view>
#include <utility>

namespace kolbenhub::test {

void PrintTo(Call call, std::ostream* out) {
    constexpr std::array<std::string_view, 11> kNames = {
        "read",    "check replaceable", "create", "write",       "sync",         "close",
        "replace", "rename to free",    "remove", "sync folder", "create folder"};
    *out << kNames[static_cast<std::size_t>(call)];
}

void PrintTo(const DiskCall& call, std::ostream* out) {
    PrintTo(call.call, out);
    *out << ' ' << call.path;
}

bool FaultyDisk::LogAndFail(Call call, const std::filesystem::path& path) const {
    calls_.push_back({call, path});
    if (beforeCall) {
        beforeCall(calls_.size() - 1, calls_.back());
    }
    return calls_.back() == failingCall && matches_++ == failingOccurrence;
}

std::filesystem::path FaultyDisk::PathOf(std::FILE* file) const {
    const auto name = names_.find(file);
    return name == names_.end() ? std::filesystem::path() : name->second;
}

std::variant<FileContent, FileProblem> FaultyDisk::Read(const std::filesystem::path& path) const {
    if (LogAndFail(Call::Read, path)) {
        return failure;
    }
    return Disk::Read(path);
}

Refusal FaultyDisk::CheckReplaceable(const std::filesystem::path& path) const {
    return Unless(LogAndFail(Call::CheckReplaceable, path),
                  [&] { return Disk::CheckReplaceable(path); });
}

std::variant<File, FileProblem> FaultyDisk::CreateNewFile(const std::filesystem::path& path,
                                                          const std::filesystem::path& like) const {
    if (LogAndFail(Call::Create, path)) {
        return failure;
    }
    std::variant<File, FileProblem> created = Disk::CreateNewFile(path, like);
    if (const auto* file = std::get_if<File>(&created)) {
        names_[file->get()] = path;
    }
    return created;
}

Refusal FaultyDisk::WriteAt(std::FILE* file, std::size_t offset,
                            std::span<const std::uint8_t> bytes) const {
    const bool logged = LogAndFail(Call::Write, PathOf(file));
    const bool fails = writes_++ == failingWrite || logged;
    return Unless(fails, [&] { return Disk::WriteAt(file, offset, bytes); });
}

Refusal FaultyDisk::SyncToDisk(std::FILE* file) const {
    const bool logged = LogAndFail(Call::Sync, PathOf(file));
    const bool fails = syncs_++ == failingSync || logged;
    return Unless(fails, [&] { return Disk::SyncToDisk(file); });
}

Refusal FaultyDisk::Close(File file) const {
    // A failing close still lets the file go, as the system's does.
    const bool fails = LogAndFail(Call::Close, PathOf(file.get()));
    const Refusal closed = Disk::Close(std::move(file));
    return fails ? Refusal(failure) : closed;
}

Refusal FaultyDisk::ReplaceWith(const std::filesystem::path& replacement,
                                const std::filesystem::path& target) const {
    return Unless(LogAndFail(Call::Replace, replacement),
                  [&] { return Disk::ReplaceWith(replacement, target); });
}

Refusal FaultyDisk::RenameToFree(const std::filesystem::path& file,
                                 const std::filesystem::path& name) const {
    return Unless(LogAndFail(Call::RenameToFree, file),
                  [&] { return Disk::RenameToFree(file, name); });
}

Refusal FaultyDisk::Remove(const std::filesystem::path& file) const {
    return Unless(LogAndFail(Call::Remove, file), [&] { return Disk::Remove(file); });
}

Refusal FaultyDisk::SyncFolder(const std::filesystem::path& folder) const {
    return Unless(LogAndFail(Call::SyncFolder, folder), [&] { return Disk::SyncFolder(folder); });
}

Refusal FaultyDisk::CreateFolder(const std::filesystem::path& folder) const {
    return Unless(LogAndFail(Call::CreateFolder, folder),
                  [&] { return Disk::CreateFolder(folder); });
}

}  // namespace kolbenhub::test
