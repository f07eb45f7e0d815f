/*
 * Declares a test for whether a path is a network path.
 */
#pragma once

#include "win32/Types.h"

BOOL PathIsNetworkPathW(LPCWSTR path);
