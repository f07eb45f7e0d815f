/*
 * Declares file access through handles, with the flags and special answers that go with it.
 */
#pragma once

#include "win32/Types.h"

// Access rights are bits: GENERIC_READ | GENERIC_WRITE is 0xC0000000.
inline constexpr DWORD GENERIC_READ = 0x80000000;
inline constexpr DWORD GENERIC_WRITE = 0x40000000;

inline constexpr DWORD FILE_SHARE_READ = 1;
inline constexpr DWORD FILE_SHARE_WRITE = 2;
inline constexpr DWORD FILE_SHARE_DELETE = 4;

// Dispositions are alternatives, not bits, so exactly one is passed.
inline constexpr DWORD CREATE_NEW = 1;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD OPEN_ALWAYS = 4;

inline constexpr DWORD FILE_FLAG_DELETE_ON_CLOSE = 0x04000000;

inline constexpr DWORD FILE_BEGIN = 0;
inline constexpr DWORD FILE_CURRENT = 1;
inline constexpr DWORD FILE_END = 2;

// Also the low half of some real positions, such as 0x1FFFFFFFF, so this value alone does not
// prove a failure.
inline constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFF;
inline constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;

// The share mode is not enforced: every file is shared with everybody.
HANDLE CreateFileW(LPCWSTR name, DWORD access, DWORD, SECURITY_ATTRIBUTES*, DWORD disposition,
                   DWORD flags, HANDLE);
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD count, DWORD* done, OVERLAPPED*);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD count, DWORD* done, OVERLAPPED*);
BOOL FlushFileBuffers(HANDLE file);
// `high` carries the upper 32 bits of a distance too large for `low`.
DWORD SetFilePointer(HANDLE file, LONG low, LONG* high, DWORD origin);
DWORD GetFileSize(HANDLE file, DWORD* high);
