/*
 * Sorts system error numbers into the few kinds of FileProblem, with IoError for whatever has no
 * kind of its own. ProblemOf brings an error_code into errno terms first, so both share one table.
 */
#include "format/file_problem.h"

#include <cerrno>

namespace kolbenhub {

FileProblem ProblemOfErrno(int error) {
    switch (error) {
        case ENOENT:
            return FileProblem::Missing;
        case ENOTDIR:
            return FileProblem::NotAFolder;
        case EEXIST:
            return FileProblem::NameTaken;
        case EISDIR:
            return FileProblem::Folder;
        case EACCES:
            return FileProblem::NoPermission;
        case EROFS:
        case EPERM:  // what Linux says of an immutable file
            return FileProblem::ReadOnly;
        case EBUSY:
        case ETXTBSY:
            return FileProblem::InUse;
        case ENOSPC:
#ifdef EDQUOT
        // Not every C library defines this one.
        case EDQUOT:
#endif
        case EFBIG:
            return FileProblem::DiskFull;
        case ENAMETOOLONG:
            return FileProblem::NameTooLong;
        default:
            return FileProblem::IoError;
    }
}

FileProblem ProblemOf(const std::error_code& error) {
    // Windows codes have their own numbering: ERROR_FILE_NOT_FOUND becomes ENOENT here, hence
    // Missing. A code without a generic equivalent keeps its own category, and its number must not
    // be read as errno.
    const std::error_condition condition = error.default_error_condition();
    return condition.category() == std::generic_category() ? ProblemOfErrno(condition.value())
                                                           : FileProblem::IoError;
}

}  // namespace kolbenhub
