#pragma once

// The system's disk with one call made to fail, as a full or failing disk fails it, and a log
// of every call it was asked to make, so that a test can see what reached the disk in which
// order.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "format/disk.h"

namespace kolbenhub::test {

// One call to the disk: "create", "open", "write", "sync", "close" on a file, "replace" on the
// file put in another's place, or "create folder" and "sync folder" on a folder.
struct DiskCall {
    std::string call;
    std::filesystem::path path;

    bool operator==(const DiskCall&) const = default;
};

void PrintTo(const DiskCall& call, std::ostream* out);

class FaultyDisk : public Disk {
public:
    // The write with this number fails; writes are counted from 0, the backup's included.
    std::optional<std::size_t> failingWrite;
    // The sync with this number fails; counted from 0 like the writes.
    std::optional<std::size_t> failingSync;
    // The first call of this kind on this path fails without reaching the system; it is logged
    // all the same.
    std::optional<DiskCall> failingCall;

    // Runs once the save game's file is closed after writing: another program at work on it
    // before the editor reads it again.
    std::function<void()> afterSaveGameClosed;

    // Every call in the order it was made, failed ones included.
    const std::vector<DiskCall>& Calls() const { return calls_; }

    File OpenForUpdate(const std::filesystem::path& path) const override;
    File CreateNewFile(const std::filesystem::path& path) const override;
    bool WriteAt(std::FILE* file, std::size_t offset,
                 std::span<const std::uint8_t> bytes) const override;
    bool SyncToDisk(std::FILE* file) const override;
    bool Close(File file) const override;
    bool ReplaceWith(const std::filesystem::path& replacement,
                     const std::filesystem::path& target) const override;
    bool SyncFolder(const std::filesystem::path& folder) const override;
    bool CreateFolder(const std::filesystem::path& folder) const override;

private:
    // Logs the call and tells whether it is the one to fail.
    bool LogAndFail(std::string call, const std::filesystem::path& path) const;
    std::filesystem::path PathOf(std::FILE* file) const;
    // The file, remembered by the name it was opened with.
    File Named(File file, const std::filesystem::path& path) const;

    mutable std::size_t writes_ = 0;
    mutable std::size_t syncs_ = 0;
    mutable bool failed_ = false;
    mutable std::vector<DiskCall> calls_;
    // The name each open file was opened or created by; a closed file's entry is replaced
    // when the library hands out the same pointer again.
    mutable std::map<std::FILE*, std::filesystem::path> names_;
    mutable std::filesystem::path updated_;  // the file opened for update last: the save game
};

}  // namespace kolbenhub::test
