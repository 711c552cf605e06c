/*
 * Puts a decision in front of each disk call: Chosen counts the call and looks for a matching
 * fault, then the call is either logged as refused or made on behind_ and logged with its real
 * answer. Pass holds this path for the plain calls, while reads, creations, writes and closes
 * spell it out because they return more than a Refusal or still touch the disk behind when
 * refused. results_ gets an entry per call and doneBehind_ one per forwarded call, so their
 * indexes drift apart once a call is refused without being forwarded.
 */
#include "write_paths/injecting_disk.h"

#include <utility>

namespace kolbenhub::fuzz {

using test::Call;

// Must run exactly once per call, since it counts the call even when no fault matches. A fault for
// Sync with occurrence 1 lets the first sync through and refuses the second. If two faults name
// the same call and occurrence, the earlier one in the list wins.
std::optional<FileProblem> InjectingDisk::Chosen(Call call) const {
    const std::size_t occurrence = counts_[static_cast<std::size_t>(call)]++;
    for (const Fault& fault : faults_) {
        if (fault.call == call && fault.occurrence == occurrence) {
            return fault.problem;
        }
    }
    return std::nullopt;
}

Refusal InjectingDisk::Log(Call call, const std::filesystem::path& path, Refusal refusal,
                           bool injected) const {
    results_.push_back({call, path, refusal, injected});
    return refusal;
}

// An empty Refusal means the call was done, so it is recorded as true.
Refusal InjectingDisk::Behind(Refusal refusal) const {
    doneBehind_.push_back(!refusal);
    return refusal;
}

template <typename Make>
Refusal InjectingDisk::Pass(Call call, const std::filesystem::path& path, Make make) const {
    if (const std::optional<FileProblem> problem = Chosen(call)) {
        return Log(call, path, *problem, true);
    }
    return Log(call, path, Behind(make()), false);
}

std::variant<FileContent, FileProblem> InjectingDisk::Read(
    const std::filesystem::path& path) const {
    if (const std::optional<FileProblem> problem = Chosen(Call::Read)) {
        Log(Call::Read, path, *problem, true);
        return *problem;
    }
    std::variant<FileContent, FileProblem> read = behind_.Read(path);
    const auto* problem = std::get_if<FileProblem>(&read);
    Log(Call::Read, path, Behind(problem ? Refusal(*problem) : std::nullopt), false);
    // Later reads leave this alone, so a backup can still be compared with it after the file has
    // changed.
    if (!problem && !firstRead_) {
        firstRead_ = std::get<FileContent>(read);
    }
    return read;
}

Refusal InjectingDisk::CheckReplaceable(const std::filesystem::path& path) const {
    return Pass(Call::CheckReplaceable, path, [&] { return behind_.CheckReplaceable(path); });
}

std::variant<File, FileProblem> InjectingDisk::CreateNewFile(
    const std::filesystem::path& path, const std::filesystem::path& like) const {
    if (const std::optional<FileProblem> problem = Chosen(Call::Create)) {
        Log(Call::Create, path, *problem, true);
        return *problem;
    }
    std::variant<File, FileProblem> created = behind_.CreateNewFile(path, like);
    const auto* problem = std::get_if<FileProblem>(&created);
    Log(Call::Create, path, Behind(problem ? Refusal(*problem) : std::nullopt), false);
    return created;
}

Refusal InjectingDisk::WriteAt(std::FILE* file, std::size_t offset,
                               std::span<const std::uint8_t> bytes) const {
    // On a fault half the bytes go to the same offset, 2 of 5 for instance. That partial write
    // gets its own entry in doneBehind_, while the caller and results_ see only the injected
    // problem.
    if (const std::optional<FileProblem> problem = Chosen(Call::Write)) {
        // A disk that runs full takes part of the bytes before it refuses the rest.
        Behind(behind_.WriteAt(file, offset, bytes.first(bytes.size() / 2)));
        return Log(Call::Write, {}, *problem, true);
    }
    return Log(Call::Write, {}, Behind(behind_.WriteAt(file, offset, bytes)), false);
}

Refusal InjectingDisk::SyncToDisk(std::FILE* file) const {
    return Pass(Call::Sync, {}, [&] { return behind_.SyncToDisk(file); });
}

Refusal InjectingDisk::Close(File file) const {
    // A refused close lets the file go all the same, as the system's does.
    const std::optional<FileProblem> problem = Chosen(Call::Close);
    // With a fault chosen, the answer of the disk behind survives only in doneBehind_.
    const Refusal closed = Behind(behind_.Close(std::move(file)));
    return problem ? Log(Call::Close, {}, *problem, true) : Log(Call::Close, {}, closed, false);
}

Refusal InjectingDisk::ReplaceWith(const std::filesystem::path& replacement,
                                   const std::filesystem::path& target) const {
    // The log names the replacement only; the target does not appear in results_.
    return Pass(Call::Replace, replacement,
                [&] { return behind_.ReplaceWith(replacement, target); });
}

Refusal InjectingDisk::RenameToFree(const std::filesystem::path& file,
                                    const std::filesystem::path& name) const {
    return Pass(Call::RenameToFree, file, [&] { return behind_.RenameToFree(file, name); });
}

Refusal InjectingDisk::Remove(const std::filesystem::path& file) const {
    return Pass(Call::Remove, file, [&] { return behind_.Remove(file); });
}

Refusal InjectingDisk::SyncFolder(const std::filesystem::path& folder) const {
    return Pass(Call::SyncFolder, folder, [&] { return behind_.SyncFolder(folder); });
}

Refusal InjectingDisk::CreateFolder(const std::filesystem::path& folder) const {
    return Pass(Call::CreateFolder, folder, [&] { return behind_.CreateFolder(folder); });
}

}  // namespace kolbenhub::fuzz
