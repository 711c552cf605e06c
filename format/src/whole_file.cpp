#include "format/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "file_descriptor.h"

namespace kolbenhub {

namespace {

#ifdef _WIN32
using Status = struct _stat64;
int OpenForReading(const std::filesystem::path& path) {
    return _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
}
int StatusOf(int descriptor, Status& status) {
    return _fstat64(descriptor, &status);
}
long long ReadSome(int descriptor, std::uint8_t* into, std::size_t size) {
    return _read(descriptor, into, static_cast<unsigned>(size));
}
#else
using Status = struct stat;
int OpenForReading(const std::filesystem::path& path) {
    // Not blocking: opening a pipe for reading waits for a writer that may never come.
    return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}
int StatusOf(int descriptor, Status& status) {
    return fstat(descriptor, &status);
}
long long ReadSome(int descriptor, std::uint8_t* into, std::size_t size) {
    return read(descriptor, into, size);
}
#endif

// What stands under the name when it is not a file to read; nothing for a file.
Refusal ProblemOfKind(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    switch (status.type()) {
        case std::filesystem::file_type::regular:
            return std::nullopt;
        case std::filesystem::file_type::directory:
            return FileProblem::Folder;
        case std::filesystem::file_type::not_found:
            return FileProblem::Missing;
        case std::filesystem::file_type::none:
        case std::filesystem::file_type::unknown:
            // The system would not say: the folder above may refuse to be looked into.
            return error ? ProblemOfErrno(error.value()) : FileProblem::IoError;
        default:
            return FileProblem::NotRegular;
    }
}

}  // namespace

std::variant<FileContent, FileProblem> ReadWholeFile(const std::filesystem::path& path,
                                                     std::size_t largest) {
    if (const Refusal kind = ProblemOfKind(path)) {
        return *kind;
    }
    const Descriptor file(OpenForReading(path));
    if (!file.IsOpen()) {
        return ProblemOfErrno(errno);
    }
    // Looked at again through the open file: the name may have been given to another meanwhile.
    Status status{};
    if (StatusOf(file.get(), status) != 0) {
        return ProblemOfErrno(errno);
    }
    if ((status.st_mode & S_IFMT) == S_IFDIR) {
        return FileProblem::Folder;
    }
    if ((status.st_mode & S_IFMT) != S_IFREG) {
        return FileProblem::NotRegular;
    }
    if (static_cast<unsigned long long>(status.st_size) > largest) {
        return FileProblem::TooLarge;
    }
    // The size said is only a start: a file written meanwhile is read to its end as it is now.
    FileContent content(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == content.size()) {
            if (content.size() > largest) {
                return FileProblem::TooLarge;
            }
            content.resize(content.size() * 2);
        }
        const long long got =
            ReadSome(file.get(), content.data() + filled, content.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ProblemOfErrno(errno);
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    content.resize(filled);
    return content;
}

}  // namespace kolbenhub
