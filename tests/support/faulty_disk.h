#pragma once

// The system's disk with one call made to fail, as a full or failing disk fails it, a hook that
// lets another program work between two calls, and a log of every call it was asked to make,
// so that a test can see what reached the disk in which order.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

#include "format/disk.h"

namespace kolbenhub::test {

enum class Call {
    Read,
    CheckReplaceable,
    Create,
    Write,
    Sync,
    Close,
    Replace,       // on the file put in another's place
    RenameToFree,  // on the file renamed
    Remove,
    SyncFolder,
    CreateFolder,
};

struct DiskCall {
    Call call;
    std::filesystem::path path;

    bool operator==(const DiskCall&) const = default;
};

void PrintTo(Call call, std::ostream* out);
void PrintTo(const DiskCall& call, std::ostream* out);

class FaultyDisk : public Disk {
public:
    // The write with this number fails; writes are counted from 0, the backup's included.
    std::optional<std::size_t> failingWrite;
    // The sync with this number fails; counted from 0 like the writes.
    std::optional<std::size_t> failingSync;
    // The call of this kind on this path fails without reaching the system; it is logged all
    // the same. The first such call, or the one `failingOccurrence` counts from 0.
    std::optional<DiskCall> failingCall;
    std::size_t failingOccurrence = 0;
    // What a failing call says.
    FileProblem failure = FileProblem::IoError;

    // Runs before each call reaches the system, with the call's number from 0: another program
    // at work on the files meanwhile.
    std::function<void(std::size_t, const DiskCall&)> beforeCall;

    // Every call in the order it was made, failed ones included.
    const std::vector<DiskCall>& Calls() const { return calls_; }

    std::variant<FileContent, FileProblem> Read(const std::filesystem::path& path) const override;
    Refusal CheckReplaceable(const std::filesystem::path& path) const override;
    std::variant<File, FileProblem> CreateNewFile(const std::filesystem::path& path,
                                                  const std::filesystem::path& like) const override;
    Refusal WriteAt(std::FILE* file, std::size_t offset,
                    std::span<const std::uint8_t> bytes) const override;
    Refusal SyncToDisk(std::FILE* file) const override;
    Refusal Close(File file) const override;
    Refusal ReplaceWith(const std::filesystem::path& replacement,
                        const std::filesystem::path& target) const override;
    Refusal RenameToFree(const std::filesystem::path& file,
                         const std::filesystem::path& name) const override;
    Refusal Remove(const std::filesystem::path& file) const override;
    Refusal SyncFolder(const std::filesystem::path& folder) const override;
    Refusal CreateFolder(const std::filesystem::path& folder) const override;

private:
    // Logs the call, runs the hook, and tells whether it is the one to fail.
    bool LogAndFail(Call call, const std::filesystem::path& path) const;
    // The refusal of a call that is to fail, else what `make` gives.
    template <typename Make>
    Refusal Unless(bool fails, Make make) const {
        return fails ? Refusal(failure) : make();
    }
    std::filesystem::path PathOf(std::FILE* file) const;

    mutable std::size_t writes_ = 0;
    mutable std::size_t syncs_ = 0;
    mutable std::size_t matches_ = 0;  // calls like the failing one so far
    mutable std::vector<DiskCall> calls_;
    // The name each open file was created by; a closed file's entry is replaced when the
    // library hands out the same pointer again.
    mutable std::map<std::FILE*, std::filesystem::path> names_;
};

}  // namespace kolbenhub::test
