#pragma once

#include "win32/Types.h"

// There is one heap, that of the C library.
HANDLE GetProcessHeap();
LPVOID HeapAlloc(HANDLE, DWORD, SIZE_T size);
LPVOID HeapReAlloc(HANDLE, DWORD, LPVOID memory, SIZE_T size);
BOOL HeapFree(HANDLE, DWORD, LPVOID memory);
HANDLE LocalFree(HANDLE memory);
