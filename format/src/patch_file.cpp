#include "format/patch_file.h"

#include <cstdio>
#include <memory>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace kolbenhub {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenForUpdate(const std::filesystem::path& path) {
#ifdef _WIN32
    return File(_wfopen(path.c_str(), L"r+b"));
#else
    return File(std::fopen(path.c_str(), "r+b"));
#endif
}

// Flushing the library's buffer hands the bytes to the system; this makes it write them.
bool SyncToDisk(std::FILE* file) {
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

bool WriteByteAt(std::FILE* file, const BytePatch& patch) {
    return std::fseek(file, static_cast<long>(patch.position - 1), SEEK_SET) == 0 &&
           std::fputc(patch.value, file) != EOF;
}

}  // namespace

bool PatchFile(const std::filesystem::path& path, std::span<const BytePatch> patches) {
    File file = OpenForUpdate(path);
    if (!file) {
        return false;
    }
    for (const BytePatch& patch : patches) {
        if (!WriteByteAt(file.get(), patch)) {
            return false;
        }
    }
    if (std::fflush(file.get()) != 0 || !SyncToDisk(file.get())) {
        return false;
    }
    return std::fclose(file.release()) == 0;
}

}  // namespace kolbenhub
