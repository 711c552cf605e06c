/*
 * Finds out whether a path is a link, whether it leads to a regular file, its size and when it was
 * last written; only the link flag speaks of the link itself. Outside Windows, FolderFacts keeps
 * its folder open and looks names up from there, so the folder's path is not walked again for
 * each. Windows asks the standard library by full path.
 */
#include "format/file_facts.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#endif

namespace kolbenhub {

namespace fs = std::filesystem;

namespace {

#ifndef _WIN32
std::optional<FileFacts> FactsOfStat(const struct stat& facts, bool link) {
    using std::chrono::system_clock;
    const auto written =
        system_clock::time_point(std::chrono::duration_cast<system_clock::duration>(
            std::chrono::seconds(facts.st_mtim.tv_sec) +
            std::chrono::nanoseconds(facts.st_mtim.tv_nsec)));
    return FileFacts{link, S_ISREG(facts.st_mode), static_cast<std::uintmax_t>(facts.st_size),
                     std::chrono::file_clock::from_sys(written)};
}

// The facts of `path`, relative to the open folder `folder` or, with AT_FDCWD, as it is.
std::optional<FileFacts> FactsAt(int folder, const char* path) {
    struct stat facts {};
    if (::fstatat(folder, path, &facts, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    if (!S_ISLNK(facts.st_mode)) {
        return FactsOfStat(facts, false);
    }
    // The first look stopped at the link, so a second follows it; a link whose target is gone
    // yields no facts.
    return ::fstatat(folder, path, &facts, 0) == 0 ? FactsOfStat(facts, true) : std::nullopt;
}
#endif

}  // namespace

std::optional<FileFacts> FactsOf(const fs::path& path) {
#ifndef _WIN32
    return FactsAt(AT_FDCWD, path.c_str());
#else
    std::error_code error;
    const bool link = fs::is_symlink(fs::symlink_status(path, error));
    const fs::file_status status = fs::status(path, error);
    if (error) {
        return std::nullopt;
    }
    FileFacts facts{link, fs::is_regular_file(status), 0, fs::last_write_time(path, error)};
    // A folder has no file size to ask for, and asking would turn into an error that discards its
    // other facts.
    facts.size = facts.regular ? fs::file_size(path, error) : 0;
    return error ? std::nullopt : std::optional(facts);
#endif
}

FolderFacts::FolderFacts(fs::path folder) : folder_(std::move(folder)) {
#ifndef _WIN32
    descriptor_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
}

FolderFacts::~FolderFacts() {
#ifndef _WIN32
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
#endif
}

std::optional<FileFacts> FolderFacts::Of(const fs::path::string_type& relative) const {
#ifndef _WIN32
    if (descriptor_ >= 0) {
        return FactsAt(descriptor_, relative.c_str());
    }
#endif
    // Also the way taken when the folder could not be opened.
    return FactsOf(folder_ / relative);
}

}  // namespace kolbenhub
