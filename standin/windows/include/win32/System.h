#pragma once

#include "win32/Types.h"

inline constexpr DWORD FORMAT_MESSAGE_ALLOCATE_BUFFER = 0x100;
inline constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x200;
inline constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x1000;

// Knows a few common codes, and always allocates: `buffer` is the address of a pointer, and the
// text is released with `LocalFree`.
DWORD FormatMessageW(DWORD, LPCVOID, DWORD code, DWORD, LPWSTR buffer, DWORD, void*);

inline constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

inline constexpr BYTE VER_NT_WORKSTATION = 1;
inline constexpr BYTE VER_NT_DOMAIN_CONTROLLER = 2;
inline constexpr BYTE VER_NT_SERVER = 3;

struct OSVERSIONINFOW {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwPlatformId;
};

struct OSVERSIONINFOEXW : OSVERSIONINFOW {
  BYTE wProductType;
};

// A workstation of version 10.0.
BOOL GetVersionExW(OSVERSIONINFOW* version);

// No handle is a console.
BOOL GetConsoleMode(HANDLE, DWORD*);

BOOL IsDebuggerPresent();
void DebugBreak();
