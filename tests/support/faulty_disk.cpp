#include "support/faulty_disk.h"

#include <utility>

namespace kolbenhub::test {

void PrintTo(const DiskCall& call, std::ostream* out) {
    *out << call.call << ' ' << call.path;
}

bool FaultyDisk::LogAndFail(std::string call, const std::filesystem::path& path) const {
    calls_.push_back({std::move(call), path});
    if (failed_ || calls_.back() != failingCall) {
        return false;
    }
    failed_ = true;
    return true;
}

std::filesystem::path FaultyDisk::PathOf(std::FILE* file) const {
    const auto name = names_.find(file);
    return name == names_.end() ? std::filesystem::path() : name->second;
}

File FaultyDisk::Named(File file, const std::filesystem::path& path) const {
    if (file) {
        names_[file.get()] = path;
    }
    return file;
}

File FaultyDisk::OpenForUpdate(const std::filesystem::path& path) const {
    updated_ = path;
    return LogAndFail("open", path) ? nullptr : Named(Disk::OpenForUpdate(path), path);
}

File FaultyDisk::CreateNewFile(const std::filesystem::path& path) const {
    return LogAndFail("create", path) ? nullptr : Named(Disk::CreateNewFile(path), path);
}

bool FaultyDisk::WriteAt(std::FILE* file, std::size_t offset,
                         std::span<const std::uint8_t> bytes) const {
    const bool fails = LogAndFail("write", PathOf(file));
    return writes_++ != failingWrite && !fails && Disk::WriteAt(file, offset, bytes);
}

bool FaultyDisk::SyncToDisk(std::FILE* file) const {
    const bool fails = LogAndFail("sync", PathOf(file));
    return syncs_++ != failingSync && !fails && Disk::SyncToDisk(file);
}

bool FaultyDisk::Close(File file) const {
    // A failing close still lets the file go, as the system's does.
    const std::filesystem::path path = PathOf(file.get());
    const bool fails = LogAndFail("close", path);
    const bool closed = Disk::Close(std::move(file)) && !fails;
    if (afterSaveGameClosed && path == updated_) {
        afterSaveGameClosed();
    }
    return closed;
}

bool FaultyDisk::ReplaceWith(const std::filesystem::path& replacement,
                             const std::filesystem::path& target) const {
    return !LogAndFail("replace", replacement) && Disk::ReplaceWith(replacement, target);
}

bool FaultyDisk::SyncFolder(const std::filesystem::path& folder) const {
    return !LogAndFail("sync folder", folder) && Disk::SyncFolder(folder);
}

bool FaultyDisk::CreateFolder(const std::filesystem::path& folder) const {
    return !LogAndFail("create folder", folder) && Disk::CreateFolder(folder);
}

}  // namespace kolbenhub::test
