/*
 * Defines the Win32 base types, mostly on fixed-width integers, so that LONG and DWORD keep 32
 * bits even where `long` has 64.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#define WINAPI

using BOOL = int;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = unsigned int;
using LONG = int32_t;
using ULONG = uint32_t;
using LONGLONG = int64_t;
using ULONGLONG = uint64_t;
using SIZE_T = std::size_t;
using WCHAR = wchar_t;
using HANDLE = void*;
using LPVOID = void*;
using LPCVOID = const void*;
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;

struct LARGE_INTEGER {
  LONGLONG QuadPart;
};

/* The halves of one 64-bit count: high << 32 | low. */
struct FILETIME {
  DWORD dwLowDateTime;
  DWORD dwHighDateTime;
};

/* Declared without a body, so they can be passed just by pointer. */
struct SECURITY_ATTRIBUTES;
struct OVERLAPPED;
