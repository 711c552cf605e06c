/*
 * Overwrites single bytes of an existing file in place and reports success only once they are
 * synced and the file is closed; after a failure, earlier patches may already be in the file.
 */
#include "format/patch_file.h"

namespace kolbenhub {

bool PatchFile(const Disk& disk, const std::filesystem::path& path,
               std::span<const BytePatch> patches) {
    File file = disk.OpenForUpdate(path);
    if (!file) {
        return false;
    }
    for (const BytePatch& patch : patches) {
        if (!disk.WriteAt(file.get(), patch.offset, std::span(&patch.value, 1))) {
            return false;
        }
    }
    return disk.SyncToDisk(file.get()) && disk.Close(std::move(file));
}

}  // namespace kolbenhub
