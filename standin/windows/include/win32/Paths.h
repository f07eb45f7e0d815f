#pragma once

#include "win32/Types.h"

// Both '/' and '\' separate the names in a path. There are no drives.

inline constexpr DWORD MAX_PATH = 260;

inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

struct WIN32_FIND_DATAW {
  WCHAR cFileName[MAX_PATH];
};

DWORD GetFileAttributesW(LPCWSTR name);
// These two answer the length of the text or, when it does not fit, the size that it needs.
DWORD GetFullPathNameW(LPCWSTR name, DWORD size, LPWSTR buffer, LPWSTR*);
DWORD GetCurrentDirectoryW(DWORD size, LPWSTR buffer);

// The only pattern is a directory followed by "/*".
HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* entry);
BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* entry);
BOOL FindClose(HANDLE search);
