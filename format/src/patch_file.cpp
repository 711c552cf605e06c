#include "format/patch_file.h"

#include "format/disk_file.h"

namespace kolbenhub {

namespace {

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
    if (!SyncToDisk(file.get())) {
        return false;
    }
    return std::fclose(file.release()) == 0;
}

}  // namespace kolbenhub
