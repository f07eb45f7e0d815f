#pragma once

#include "win32/Types.h"

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(intptr_t{-1}))

inline constexpr DWORD DUPLICATE_SAME_ACCESS = 2;

BOOL CloseHandle(HANDLE handle);
// Within this process and with the same access only.
BOOL DuplicateHandle(HANDLE, HANDLE source, HANDLE, HANDLE* duplicate, DWORD, BOOL, DWORD);
