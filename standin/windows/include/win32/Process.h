/*
 * Declares queries about the current process and the computer's name.
 */
#pragma once

#include "win32/Types.h"

HANDLE GetCurrentProcess();
DWORD GetCurrentProcessId();
BOOL GetComputerNameW(LPWSTR buffer, DWORD* size);
