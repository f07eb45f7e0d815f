#pragma once

// The Windows calls that the kernel makes, over POSIX. Wide texts hold UTF-16 code units although
// `wchar_t` is wider here. Arguments that a header leaves unnamed are ignored.

#include "win32/Errors.h"
#include "win32/Files.h"
#include "win32/Handles.h"
#include "win32/Libraries.h"
#include "win32/Locale.h"
#include "win32/Memory.h"
#include "win32/Paths.h"
#include "win32/Process.h"
#include "win32/Runtime.h"
#include "win32/System.h"
#include "win32/Text.h"
#include "win32/Threads.h"
#include "win32/Time.h"
#include "win32/Types.h"
