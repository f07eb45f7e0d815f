#pragma once

#include "win32/Types.h"

inline constexpr DWORD UNIVERSAL_NAME_INFO_LEVEL = 1;

struct UNIVERSAL_NAME_INFOW {
  LPWSTR lpUniversalName;
};

// Without mapped drives, no path has a universal name.
DWORD WNetGetUniversalNameW(LPCWSTR, DWORD, LPVOID, DWORD*);
