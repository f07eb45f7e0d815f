#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "Posix.h"

namespace {

struct File : posix::Object {
  ~File() override {
    if (!deleteOnClose.empty()) unlink(deleteOnClose.c_str());
    if (descriptor >= 0) close(descriptor);
  }

  int descriptor = -1;
  std::string deleteOnClose;
};

int AccessFlags(DWORD access) {
  if (!(access & GENERIC_WRITE)) return O_RDONLY;
  return access & GENERIC_READ ? O_RDWR : O_WRONLY;
}

int CreationFlags(DWORD disposition) {
  switch (disposition) {
    case CREATE_NEW:
      return O_CREAT | O_EXCL;
    case CREATE_ALWAYS:
      return O_CREAT | O_TRUNC;
    case OPEN_ALWAYS:
      return O_CREAT;
    default:
      return 0;
  }
}

int Whence(DWORD origin) {
  if (origin == FILE_BEGIN) return SEEK_SET;
  return origin == FILE_CURRENT ? SEEK_CUR : SEEK_END;
}

bool IsDirectory(int descriptor) {
  struct stat status {};
  return fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

// The system may move fewer bytes than asked; Windows does so only at the end of a file.
template <typename Call, typename Byte>
BOOL Transfer(Call call, HANDLE handle, Byte* buffer, DWORD count, DWORD& done) {
  done = 0;
  const auto file = posix::Find<File>(handle);
  if (!file) return FALSE;
  while (done < count) {
    const ssize_t moved = call(file->descriptor, buffer + done, count - done);
    if (moved == 0) break;
    if (moved < 0 && errno != EINTR) return posix::FailWithErrno();
    if (moved > 0) done += static_cast<DWORD>(moved);
  }
  return TRUE;
}

// A low half of all ones is also the failure value, so success must clear the last error.
template <typename High>
DWORD Split(off_t value, High* high) {
  if (high) *high = static_cast<High>(value >> 32);
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(value);
}

}  // namespace

HANDLE CreateFileW(LPCWSTR name, DWORD access, DWORD, SECURITY_ATTRIBUTES*, DWORD disposition,
                   DWORD flags, HANDLE) {
  const std::string path = posix::SystemPath(name);
  auto file = std::make_shared<File>();
  file->descriptor =
      open(path.c_str(), AccessFlags(access) | CreationFlags(disposition) | O_CLOEXEC, 0666);
  if (file->descriptor < 0) {
    posix::FailWithErrno(path);
    return INVALID_HANDLE_VALUE;
  }
  if (IsDirectory(file->descriptor)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  if (flags & FILE_FLAG_DELETE_ON_CLOSE) file->deleteOnClose = path;
  SetLastError(ERROR_SUCCESS);
  return posix::NewHandle(std::move(file));
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD count, DWORD* done, OVERLAPPED*) {
  return Transfer(read, file, static_cast<char*>(buffer), count, *done);
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD count, DWORD* done, OVERLAPPED*) {
  return Transfer(write, file, static_cast<const char*>(buffer), count, *done);
}

BOOL FlushFileBuffers(HANDLE handle) {
  const auto file = posix::Find<File>(handle);
  if (!file) return FALSE;
  return fsync(file->descriptor) == 0 ? TRUE : posix::FailWithErrno();
}

DWORD SetFilePointer(HANDLE handle, LONG low, LONG* high, DWORD origin) {
  const auto file = posix::Find<File>(handle);
  if (!file) return INVALID_SET_FILE_POINTER;
  const off_t offset = high ? (off_t{*high} << 32) | static_cast<DWORD>(low) : off_t{low};
  const off_t position = lseek(file->descriptor, offset, Whence(origin));
  if (position >= 0) return Split(position, high);
  SetLastError(ERROR_NEGATIVE_SEEK);
  return INVALID_SET_FILE_POINTER;
}

DWORD GetFileSize(HANDLE handle, DWORD* high) {
  const auto file = posix::Find<File>(handle);
  if (!file) return INVALID_FILE_SIZE;
  struct stat status {};
  if (fstat(file->descriptor, &status) == 0) return Split(status.st_size, high);
  posix::FailWithErrno();
  return INVALID_FILE_SIZE;
}
