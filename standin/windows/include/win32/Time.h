/*
 * Declares the calendar fields and the clock calls that fill them or supply their input.
 */
#pragma once

#include "win32/Types.h"

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  /* Counts from 0 for Sunday, while months count from 1. */
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};

void GetSystemTimeAsFileTime(FILETIME* time);
BOOL FileTimeToSystemTime(const FILETIME* time, SYSTEMTIME* fields);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
