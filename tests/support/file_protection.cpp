#include "support/file_protection.h"

#include <fstream>

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#ifdef _WIN32
#include "support/sharing_lock.h"
#endif

namespace kolbenhub::test {

namespace {

namespace fs = std::filesystem;

constexpr fs::perms kReadWrite = fs::perms::owner_read | fs::perms::owner_write;

bool OpensForUpdate(const fs::path& file) {
    std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
    return stream.is_open();
}

bool OpensForReading(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return stream.is_open();
}

// Sets or clears the immutable flag; false when the system refuses.
bool SetImmutable([[maybe_unused]] const fs::path& file, [[maybe_unused]] bool on) {
#ifdef __linux__
    const int descriptor = ::open(file.c_str(), O_RDONLY);
    if (descriptor < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(descriptor);
    return done;
#else
    return false;
#endif
}

}  // namespace

WriteProtection::WriteProtection(fs::path file) : file_(std::move(file)) {
    MakeReadOnly(file_);
    if (OpensForUpdate(file_)) {
        immutable_ = SetImmutable(file_, true);
    }
#ifdef _WIN32
    // Wine run by root writes read-only files; a program holding the file open for reading
    // only keeps every writer out, on Windows for any user.
    if (OpensForUpdate(file_)) {
        lock_ = std::make_unique<SharingLock>(file_, SharingLock::Others::MayRead);
    }
#endif
}

WriteProtection::~WriteProtection() {
    if (immutable_) {
        SetImmutable(file_, false);
    }
    std::error_code error;
    fs::permissions(file_, kReadWrite, fs::perm_options::replace, error);
}

bool WriteProtection::Holds() const {
    return !OpensForUpdate(file_);
}

ReadProtection::ReadProtection(fs::path file) : file_(std::move(file)) {
    fs::permissions(file_, fs::perms::none, fs::perm_options::replace);
#ifdef _WIN32
    // Windows has no permission bits that stop reading; a program holding the file open
    // without sharing it does, for any user.
    lock_ = std::make_unique<SharingLock>(file_, SharingLock::Others::MayNothing);
#endif
}

ReadProtection::~ReadProtection() {
    std::error_code error;
    fs::permissions(file_, kReadWrite, fs::perm_options::replace, error);
}

bool ReadProtection::Holds() const {
    return !OpensForReading(file_);
}

void MakeReadOnly(const fs::path& file) {
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);
}

}  // namespace kolbenhub::test
