#pragma once

#include "win32/Types.h"

using HMODULE = struct ModuleInstance*;
using FARPROC = intptr_t (*)();

HMODULE LoadLibraryW(LPCWSTR name);
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
BOOL FreeLibrary(HMODULE module);
// Names the executable. A name that does not fit is cut, and the answer is then `size`.
DWORD GetModuleFileNameW(HMODULE, LPWSTR buffer, DWORD size);
