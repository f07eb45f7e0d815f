#pragma once

// The one door to the Windows headers. Include it from source files only.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif

#include <windows.h>

// This macro would rename the exceptions' `GetMessage` in some source files and not in others.
#undef GetMessage
