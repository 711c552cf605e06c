#pragma once

// Why the system refused to read or write a file, in the few kinds a player can act on.

#include <optional>
#include <system_error>

namespace kolbenhub {

enum class FileProblem {
    Missing,       // nothing under the name, a dangling link included
    NameTaken,     // something holds a name that was to be new
    Folder,        // a folder stands under the name
    NotAFolder,    // a file stands where the path needs a folder
    NotRegular,    // a pipe, a device or a socket stands under the name
    NoPermission,  // the permissions refuse this user
    ReadOnly,      // a read-only file, an immutable one or a read-only medium
    InUse,         // another program holds the file open and shares it with nobody
    DiskFull,      // no space left, or the user's quota used up
    NameTooLong,   // a name the file system cannot hold
    TooLarge,      // larger than the reader takes
    IoError,       // anything else: the medium failed, or the system gave no reason
};

// What a disk call gives back: nothing when it was done, else why it was refused.
using Refusal = std::optional<FileProblem>;

// The problem behind a value of errno, as the C library and the POSIX calls set it.
FileProblem ProblemOfErrno(int error);
// The problem behind an error of the standard library's file system calls.
FileProblem ProblemOf(const std::error_code& error);

}  // namespace kolbenhub
