#include "format/disk.h"

#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace kolbenhub {

File Disk::OpenForUpdate(const std::filesystem::path& path) const {
#ifdef _WIN32
    return File(_wfopen(path.c_str(), L"r+b"));
#else
    return File(std::fopen(path.c_str(), "r+b"));
#endif
}

File Disk::CreateNewFile(const std::filesystem::path& path) const {
    // Only the system's own call creates a file exclusively on every platform.
#ifdef _WIN32
    const int descriptor =
        _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    std::FILE* file = descriptor < 0 ? nullptr : _fdopen(descriptor, "wb");
    if (descriptor >= 0 && !file) {
        _close(descriptor);
    }
#else
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    std::FILE* file = descriptor < 0 ? nullptr : fdopen(descriptor, "wb");
    if (descriptor >= 0 && !file) {
        close(descriptor);
    }
#endif
    return File(file);
}

bool Disk::WriteAt(std::FILE* file, std::size_t offset, std::span<const std::uint8_t> bytes) const {
    return std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0 &&
           std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

bool Disk::SyncToDisk(std::FILE* file) const {
    if (std::fflush(file) != 0) {
        return false;
    }
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

bool Disk::Close(File file) const {
    return std::fclose(file.release()) == 0;
}

bool Disk::ReplaceWith(const std::filesystem::path& replacement,
                       const std::filesystem::path& target) const {
#ifdef _WIN32
    return MoveFileExW(replacement.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(replacement.c_str(), target.c_str()) == 0;
#endif
}

bool Disk::SyncFolder([[maybe_unused]] const std::filesystem::path& folder) const {
#ifdef _WIN32
    return true;  // NTFS writes a new name through its journal; Windows offers no folder sync
#else
    const int descriptor =
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    // Some file systems keep no folder data of their own to sync and say so with EINVAL.
    const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
    return close(descriptor) == 0 && synced;
#endif
}

bool Disk::CreateFolder(const std::filesystem::path& folder) const {
    std::error_code error;
    return std::filesystem::create_directory(folder, error) ||
           std::filesystem::is_directory(folder, error);
}

const Disk& SystemDisk() {
    static const Disk disk;
    return disk;
}

}  // namespace kolbenhub
