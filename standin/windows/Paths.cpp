#include <dirent.h>
#include <shlwapi.h>
#include <sys/stat.h>
#include <winnetwk.h>

#include <algorithm>
#include <filesystem>

#include "Posix.h"

namespace {

struct Search : posix::Object {
  ~Search() override {
    if (directory) closedir(directory);
  }

  BOOL Next(WIN32_FIND_DATAW& entry) const {
    const dirent* found = readdir(directory);
    if (!found) return posix::Fail(ERROR_NO_MORE_FILES);
    posix::CopyOut(posix::ToUtf16(found->d_name), entry.cFileName, MAX_PATH);
    return TRUE;
  }

  DIR* directory = nullptr;
};

}  // namespace

std::string posix::SystemPath(std::wstring_view path) {
  std::string name = ToUtf8(path);
  std::ranges::replace(name, '\\', '/');
  return name;
}

DWORD GetFileAttributesW(LPCWSTR name) {
  const std::string path = posix::SystemPath(name);
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    posix::FailWithErrno(path);
    return INVALID_FILE_ATTRIBUTES;
  }
  return S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}

DWORD GetFullPathNameW(LPCWSTR name, DWORD size, LPWSTR buffer, LPWSTR*) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::absolute(posix::SystemPath(name), error);
  if (error) return posix::Fail(ERROR_PATH_NOT_FOUND);
  return posix::CopyOut(posix::ToUtf16(path.lexically_normal().native()), buffer, size);
}

DWORD GetCurrentDirectoryW(DWORD size, LPWSTR buffer) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::current_path(error);
  if (error) return posix::Fail(ERROR_PATH_NOT_FOUND);
  return posix::CopyOut(posix::ToUtf16(path.native()), buffer, size);
}

HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* entry) {
  std::string path = posix::SystemPath(pattern);
  if (!path.ends_with("/*")) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  path.pop_back();

  auto search = std::make_shared<Search>();
  search->directory = opendir(path.c_str());
  if (!search->directory) {
    posix::FailWithErrno(path);
    return INVALID_HANDLE_VALUE;
  }
  return search->Next(*entry) ? posix::NewHandle(std::move(search)) : INVALID_HANDLE_VALUE;
}

BOOL FindNextFileW(HANDLE handle, WIN32_FIND_DATAW* entry) {
  const auto search = posix::Find<Search>(handle);
  return search && search->Next(*entry);
}

BOOL FindClose(HANDLE search) { return CloseHandle(search); }

BOOL PathIsNetworkPathW(LPCWSTR path) { return std::wstring_view(path).starts_with(L"\\\\"); }

DWORD WNetGetUniversalNameW(LPCWSTR, DWORD, LPVOID, DWORD*) { return ERROR_NOT_CONNECTED; }
