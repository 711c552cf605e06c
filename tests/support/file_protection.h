#pragma once

// Files that refuse to be written or read, for the editor's failure paths. The system does
// not always let a test arrange that (an administrator reads and writes whatever the
// permission bits say), so each says whether it holds, and the test skips when it does not.

#include <filesystem>

namespace kolbenhub::test {

// Takes away the right to write; on Linux also marks the file immutable when permissions
// alone do not stop the writer. Everything is given back when the object goes.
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
};

// Takes away every permission; given back when the object goes.
class ReadProtection {
public:
    explicit ReadProtection(std::filesystem::path file);
    ~ReadProtection();
    ReadProtection(const ReadProtection&) = delete;
    ReadProtection& operator=(const ReadProtection&) = delete;

    bool Holds() const;

private:
    std::filesystem::path file_;
};

// Only the owner's read permission: a read-only file.
void MakeReadOnly(const std::filesystem::path& file);

}  // namespace kolbenhub::test
