#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "Posix.h"

using posix::SystemPath;

std::FILE* _wfopen(const wchar_t* name, const wchar_t* mode) {
  const std::string path = SystemPath(name);
  struct stat status {};
  if (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
    errno = EACCES;
    return nullptr;
  }
  return std::fopen(path.c_str(), posix::ToUtf8(mode).c_str());
}

int _fseeki64(std::FILE* file, int64_t offset, int origin) { return fseeko(file, offset, origin); }

int64_t _ftelli64(std::FILE* file) { return ftello(file); }

int _wremove(const wchar_t* name) { return unlink(SystemPath(name).c_str()); }

int _wrename(const wchar_t* from, const wchar_t* to) {
  const std::string source = SystemPath(from);
  const std::string target = SystemPath(to);
  // Asked beforehand, as not every file system can refuse a replacement itself.
  struct stat status {};
  if (source != target && lstat(target.c_str(), &status) == 0) {
    errno = EACCES;
    return -1;
  }
  return std::rename(source.c_str(), target.c_str());
}

int _wmkdir(const wchar_t* name) { return mkdir(SystemPath(name).c_str(), 0777); }

int _wrmdir(const wchar_t* name) { return rmdir(SystemPath(name).c_str()); }

int _wchmod(const wchar_t* name, int mode) {
  const std::string path = SystemPath(name);
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return -1;
  return chmod(path.c_str(), (status.st_mode & ~S_IWUSR) | (mode & S_IWUSR));
}

int _wputenv_s(const wchar_t* name, const wchar_t* value) {
  const std::string variable = posix::ToUtf8(name);
  const int result = *value ? setenv(variable.c_str(), posix::ToUtf8(value).c_str(), 1)
                            : unsetenv(variable.c_str());
  return result == 0 ? 0 : errno;
}

int _wgetenv_s(std::size_t* needed, wchar_t* buffer, std::size_t size, const wchar_t* name) {
  *needed = 0;
  if (size > 0) *buffer = L'\0';
  const char* found = std::getenv(posix::ToUtf8(name).c_str());
  if (!found) return 0;

  const std::wstring value = posix::ToUtf16(found);
  *needed = value.size() + 1;
  posix::CopyOut(value, buffer, size);
  return size == 0 || size >= *needed ? 0 : ERANGE;
}
