#pragma once

// Files that refuse to be written or read, for the editor's failure paths. The system does
// not always let a test arrange that (an administrator reads and writes whatever the
// permission bits say), so each says whether it holds, and the test skips when it does not.

#include <filesystem>
#include <memory>

namespace kolbenhub::test {

#ifdef _WIN32
class SharingLock;
#endif

// Takes away the right to write; when that alone does not stop the writer, also marks the
// file immutable on Linux and holds it open for reading only on Windows. Everything is given
// back when the object goes.
class WriteProtection {
public:
    explicit WriteProtection(std::filesystem::path file);
    ~WriteProtection();
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

    bool Holds() const;

private:
    std::filesystem::path file_;
    bool immutable_ = false;
#ifdef _WIN32
    std::unique_ptr<SharingLock> lock_;
#endif
};

// Takes away every permission, and on Windows, where they do not stop reading, holds the
// file open without sharing it; given back when the object goes.
class ReadProtection {
public:
    explicit ReadProtection(std::filesystem::path file);
    ~ReadProtection();
    ReadProtection(const ReadProtection&) = delete;
    ReadProtection& operator=(const ReadProtection&) = delete;

    bool Holds() const;

private:
    std::filesystem::path file_;
#ifdef _WIN32
    std::unique_ptr<SharingLock> lock_;
#endif
};

// Only the owner's read permission: a read-only file.
void MakeReadOnly(const std::filesystem::path& file);

}  // namespace kolbenhub::test
