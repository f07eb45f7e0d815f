#include <unistd.h>

#include <climits>

#include "Posix.h"

HANDLE GetCurrentProcess() { return INVALID_HANDLE_VALUE; }

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

BOOL GetComputerNameW(LPWSTR buffer, DWORD* size) {
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, HOST_NAME_MAX) != 0) return posix::FailWithErrno();
  const DWORD capacity = *size;
  *size = posix::CopyOut(posix::ToUtf16(name), buffer, capacity);
  return *size < capacity ? TRUE : posix::Fail(ERROR_BUFFER_OVERFLOW);
}
