#include <unistd.h>

#include <cerrno>

#include "Posix.h"

namespace {

thread_local DWORD lastError = ERROR_SUCCESS;

DWORD FromErrno(int error) {
  switch (error) {
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE:
      return ERROR_TOO_MANY_OPEN_FILES;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EBADF:
      return ERROR_ACCESS_DENIED;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case EEXIST:
      return ERROR_FILE_EXISTS;
    case EINVAL:
      return ERROR_INVALID_PARAMETER;
    case EPIPE:
      return ERROR_BROKEN_PIPE;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ERROR_DISK_FULL;
    case ENAMETOOLONG:
      return ERROR_FILENAME_EXCED_RANGE;
    default:
      return ERROR_GEN_FAILURE;
  }
}

bool DirectoryOfExists(const std::string& path) {
  const std::size_t separator = path.rfind('/');
  if (separator == std::string::npos) return !path.empty();
  return access(path.substr(0, separator + 1).c_str(), F_OK) == 0;
}

}  // namespace

BOOL posix::Fail(DWORD error) {
  SetLastError(error);
  return FALSE;
}

BOOL posix::FailWithErrno() { return Fail(FromErrno(errno)); }

BOOL posix::FailWithErrno(const std::string& path) {
  if (errno != ENOENT) return FailWithErrno();
  return Fail(DirectoryOfExists(path) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
}

DWORD GetLastError() { return lastError; }

void SetLastError(DWORD error) { lastError = error; }
