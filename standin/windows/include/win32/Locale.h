#pragma once

#include "win32/Time.h"

using LCID = DWORD;

inline constexpr DWORD DATE_SHORTDATE = 1;
inline constexpr DWORD DATE_LONGDATE = 2;
inline constexpr DWORD TIME_NOSECONDS = 2;

// The only locale is American English (1033). The answer counts the terminator; 0 is a failure.
int GetDateFormatW(LCID locale, DWORD flags, const SYSTEMTIME* time, LPCWSTR, LPWSTR buffer,
                   int size);
int GetTimeFormatW(LCID locale, DWORD flags, const SYSTEMTIME* time, LPCWSTR, LPWSTR buffer,
                   int size);
