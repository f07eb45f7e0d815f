#pragma once

#include "win32/Types.h"

// The ANSI code page is Latin-1.
inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_UTF8 = 65001;

// A length of -1 takes the text with its terminator; a size of 0 asks for the size needed.
// Ill-formed input becomes U+FFFD.
int MultiByteToWideChar(UINT codePage, DWORD, LPCSTR text, int length, LPWSTR buffer, int size);
int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR text, int length, LPSTR buffer, int size,
                        LPCSTR substitute, BOOL* substituted);
