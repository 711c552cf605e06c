#include "format/file_facts.h"

#ifndef _WIN32
#include <sys/stat.h>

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
#endif

}  // namespace

std::optional<FileFacts> FactsOf(const fs::path& path) {
#ifndef _WIN32
    struct stat facts {};
    if (::lstat(path.c_str(), &facts) != 0) {
        return std::nullopt;
    }
    if (!S_ISLNK(facts.st_mode)) {
        return FactsOfStat(facts, false);
    }
    return ::stat(path.c_str(), &facts) == 0 ? FactsOfStat(facts, true) : std::nullopt;
#else
    std::error_code error;
    const bool link = fs::is_symlink(fs::symlink_status(path, error));
    const fs::file_status status = fs::status(path, error);
    if (error) {
        return std::nullopt;
    }
    FileFacts facts{link, fs::is_regular_file(status), 0, fs::last_write_time(path, error)};
    facts.size = facts.regular ? fs::file_size(path, error) : 0;
    return error ? std::nullopt : std::optional(facts);
#endif
}

}  // namespace kolbenhub
