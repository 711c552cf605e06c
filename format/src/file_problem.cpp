#include "format/file_problem.h"

#include <cerrno>

namespace kolbenhub {

FileProblem ProblemOfErrno(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return FileProblem::Missing;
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

}  // namespace kolbenhub
