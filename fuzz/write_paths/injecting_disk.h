#pragma once

// A disk in front of another one that refuses chosen calls, and says afterwards what each call
// gave back. A refused call never reaches the disk behind it, so a recording disk there holds
// only what the system really did, as a power cut would find it.

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "format/disk.h"
#include "support/faulty_disk.h"

namespace kolbenhub::fuzz {

// The `occurrence`-th call of this kind, counted from 0, is refused with `problem`.
struct Fault {
    test::Call call;
    std::size_t occurrence;
    FileProblem problem;
};

// What one call asked for and what it gave back.
struct CallResult {
    test::Call call;
    std::filesystem::path path;  // empty for the calls on an open file
    Refusal refusal;
    bool injected;
};

class InjectingDisk : public Disk {
public:
    InjectingDisk(const Disk& behind, std::vector<Fault> faults)
        : behind_(behind), faults_(std::move(faults)) {}

    // Every call in the order it was made, refused ones included.
    const std::vector<CallResult>& Results() const { return results_; }
    // For each call that reached the disk behind, in order, whether it was done there.
    const std::vector<bool>& DoneBehind() const { return doneBehind_; }
    // What the first read that succeeded gave: what a backup is made from.
    const std::optional<FileContent>& FirstRead() const { return firstRead_; }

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
    // The problem this call is to be refused with, if it is one of the chosen.
    std::optional<FileProblem> Chosen(test::Call call) const;
    // Refuses the call if chosen, else has the disk behind make it; logs either.
    template <typename Make>
    Refusal Pass(test::Call call, const std::filesystem::path& path, Make make) const;
    Refusal Log(test::Call call, const std::filesystem::path& path, Refusal refusal,
                bool injected) const;
    Refusal Behind(Refusal refusal) const;

    const Disk& behind_;
    std::vector<Fault> faults_;
    static constexpr std::size_t kCallKinds =
        static_cast<std::size_t>(test::Call::CreateFolder) + 1;
    mutable std::array<std::size_t, kCallKinds> counts_{};  // the calls of each kind so far
    mutable std::vector<CallResult> results_;
    mutable std::vector<bool> doneBehind_;
    mutable std::optional<FileContent> firstRead_;
};

}  // namespace kolbenhub::fuzz
