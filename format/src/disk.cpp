#include "format/disk.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "file_descriptor.h"

namespace kolbenhub {

namespace {

// What errno says now, as a refusal; for calls that report failure by their result alone.
Refusal FromErrno() {
    return ProblemOfErrno(errno);
}

#ifdef _WIN32
FileProblem ProblemOfLastError() {
    switch (GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return FileProblem::Missing;
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS:
            return FileProblem::NameTaken;
        case ERROR_ACCESS_DENIED:
            return FileProblem::NoPermission;
        case ERROR_WRITE_PROTECT:
            return FileProblem::ReadOnly;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return FileProblem::InUse;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return FileProblem::DiskFull;
        case ERROR_FILENAME_EXCED_RANGE:
            return FileProblem::NameTooLong;
        default:
            return FileProblem::IoError;
    }
}

// The attributes a new file takes over from the file it stands in for; read-only is not
// among them, as the new file must still be written.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The longest name NTFS and FAT hold; the C library reports a longer one as missing.
constexpr std::size_t kLongestName = 255;

int CreateExclusively(const std::filesystem::path& path) {
    if (path.filename().native().size() > kLongestName) {
        errno = ENAMETOOLONG;
        return -1;
    }
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}

Refusal TakeOver(int, const std::filesystem::path& path, const std::filesystem::path& like) {
    const DWORD attributes = GetFileAttributesW(like.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & kKeptAttributes) == 0) {
        return std::nullopt;
    }
    if (!SetFileAttributesW(path.c_str(), attributes & kKeptAttributes)) {
        return ProblemOfLastError();
    }
    return std::nullopt;
}
#else
int CreateExclusively(const std::filesystem::path& path) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

// The permission bits of `like`, whatever the user's umask would have given the new file.
Refusal TakeOver(int descriptor, const std::filesystem::path&, const std::filesystem::path& like) {
    struct stat status {};
    if (stat(like.c_str(), &status) != 0) {
        return FromErrno();
    }
    if (fchmod(descriptor, status.st_mode & 07777) != 0) {
        return FromErrno();
    }
    return std::nullopt;
}
#endif

std::FILE* OpenStream(int descriptor) {
#ifdef _WIN32
    return _fdopen(descriptor, "wb");
#else
    return fdopen(descriptor, "wb");
#endif
}

}  // namespace

std::variant<FileContent, FileProblem> Disk::Read(const std::filesystem::path& path) const {
    return ReadWholeFile(path);
}

Refusal Disk::CheckReplaceable(const std::filesystem::path& path) const {
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return ProblemOfLastError();
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return FileProblem::ReadOnly;
    }
    return std::nullopt;
#else
    // A new file takes the old one's place only in a folder that lets this user write; but a
    // player who took the write permission away from the file itself meant it to stay.
    if (access(path.c_str(), W_OK) != 0) {
        return errno == EACCES ? FileProblem::ReadOnly : ProblemOfErrno(errno);
    }
    const std::filesystem::path folder = path.parent_path();
    if (access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0) {
        return FromErrno();
    }
    return std::nullopt;
#endif
}

std::variant<File, FileProblem> Disk::CreateNewFile(const std::filesystem::path& path,
                                                    const std::filesystem::path& like) const {
    // Only the system's own call creates a file exclusively on every platform.
    Descriptor descriptor(CreateExclusively(path));
    if (!descriptor.IsOpen()) {
        return ProblemOfErrno(errno);
    }
    Refusal refusal = like.empty() ? std::nullopt : TakeOver(descriptor.get(), path, like);
    std::FILE* file = refusal ? nullptr : OpenStream(descriptor.get());
    if (!file) {
        if (!refusal) {
            refusal = FromErrno();
        }
        descriptor.Close();
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return *refusal;
    }
    descriptor.Release();
    return File(file);
}

Refusal Disk::WriteAt(std::FILE* file, std::size_t offset,
                      std::span<const std::uint8_t> bytes) const {
    if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0) {
        return FromErrno();
    }
    // An empty file has no bytes to hand over, and maybe no buffer to point to.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        return FromErrno();
    }
    return std::nullopt;
}

Refusal Disk::SyncToDisk(std::FILE* file) const {
    if (std::fflush(file) != 0) {
        return FromErrno();
    }
#ifdef _WIN32
    const bool synced = _commit(_fileno(file)) == 0;
#else
    const bool synced = fsync(fileno(file)) == 0;
#endif
    return synced ? std::nullopt : FromErrno();
}

Refusal Disk::Close(File file) const {
    return std::fclose(file.release()) == 0 ? std::nullopt : FromErrno();
}

Refusal Disk::ReplaceWith(const std::filesystem::path& replacement,
                          const std::filesystem::path& target) const {
#ifdef _WIN32
    if (!MoveFileExW(replacement.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return ProblemOfLastError();
    }
    return std::nullopt;
#else
    return std::rename(replacement.c_str(), target.c_str()) == 0 ? std::nullopt : FromErrno();
#endif
}

Refusal Disk::RenameToFree(const std::filesystem::path& file,
                           const std::filesystem::path& name) const {
#ifdef _WIN32
    if (!MoveFileExW(file.c_str(), name.c_str(), MOVEFILE_WRITE_THROUGH)) {
        return ProblemOfLastError();
    }
    return std::nullopt;
#else
    if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
        return std::nullopt;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return FromErrno();
    }
    // A file system that cannot rename so: a second name, which it refuses where one is
    // taken, then the first one gone.
    if (link(file.c_str(), name.c_str()) != 0) {
        return FromErrno();
    }
    return unlink(file.c_str()) == 0 ? std::nullopt : FromErrno();
#endif
}

Refusal Disk::Remove(const std::filesystem::path& file) const {
#ifdef _WIN32
    return DeleteFileW(file.c_str()) ? std::nullopt : Refusal(ProblemOfLastError());
#else
    return unlink(file.c_str()) == 0 ? std::nullopt : FromErrno();
#endif
}

Refusal Disk::SyncFolder([[maybe_unused]] const std::filesystem::path& folder) const {
#ifdef _WIN32
    return std::nullopt;  // NTFS writes a new name through its journal; Windows has no folder sync
#else
    const int descriptor =
        open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return FromErrno();
    }
    // Some file systems keep no folder data of their own to sync and say so with EINVAL.
    const Refusal synced = fsync(descriptor) == 0 || errno == EINVAL ? std::nullopt : FromErrno();
    const bool closed = close(descriptor) == 0;
    return synced ? synced : closed ? std::nullopt : FromErrno();
#endif
}

Refusal Disk::CreateFolder(const std::filesystem::path& folder) const {
    std::error_code error;
    if (std::filesystem::create_directory(folder, error)) {
        return std::nullopt;
    }
    std::error_code ignored;
    if (std::filesystem::is_directory(folder, ignored)) {
        return std::nullopt;
    }
    return error ? ProblemOf(error) : FileProblem::NameTaken;
}

const Disk& SystemDisk() {
    static const Disk disk;
    return disk;
}

}  // namespace kolbenhub
