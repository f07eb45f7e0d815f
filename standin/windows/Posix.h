#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

// What the sources of this layer share.
namespace posix {

// Ill-formed input becomes U+FFFD.
std::string ToUtf8(std::wstring_view text);
std::wstring ToUtf16(std::string_view text);

// The name under which the system knows a Windows path.
std::string SystemPath(std::wstring_view path);

// Returns the length of the text or, when it does not fit with its terminator, the size it needs.
DWORD CopyOut(std::wstring_view text, wchar_t* buffer, std::size_t size);

// These set the last error and return FALSE.
BOOL Fail(DWORD error);
BOOL FailWithErrno();
// Tells a missing file from a missing directory, as Windows does.
BOOL FailWithErrno(const std::string& path);

// What a handle refers to. It lives until its last handle is closed.
struct Object {
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;
};

HANDLE NewHandle(std::shared_ptr<Object> object);
std::shared_ptr<Object> FindObject(HANDLE handle);

// Null, with the last error set, unless the handle is open and refers to a `T`.
template <typename T>
std::shared_ptr<T> Find(HANDLE handle) {
  auto object = std::dynamic_pointer_cast<T>(FindObject(handle));
  if (!object) SetLastError(ERROR_INVALID_HANDLE);
  return object;
}

}  // namespace posix
