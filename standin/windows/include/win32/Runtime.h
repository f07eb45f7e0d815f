#pragma once

#include <cstdint>
#include <cstdio>

// What the Windows C runtime adds to <stdio.h> and <stdlib.h>.

// A directory does not open.
std::FILE* _wfopen(const wchar_t* name, const wchar_t* mode);
int _fseeki64(std::FILE* file, int64_t offset, int origin);
int64_t _ftelli64(std::FILE* file);
// A directory is not removed.
int _wremove(const wchar_t* name);
// An existing target is not replaced.
int _wrename(const wchar_t* from, const wchar_t* to);

// An empty value removes the variable.
int _wputenv_s(const wchar_t* name, const wchar_t* value);
int _wgetenv_s(std::size_t* needed, wchar_t* buffer, std::size_t size, const wchar_t* name);
