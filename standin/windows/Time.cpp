/*
 * Turns the system clock into a FILETIME, splits a FILETIME into UTC calendar fields, and reports
 * the rate of steady_clock. Both conversions count ticks of 100 nanoseconds from the start of
 * 1601.
 */
#include <chrono>

#include "Posix.h"

namespace {

using namespace std::chrono;

using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;

constexpr sys_days kEpoch = 1601y / January / 1;

}  // namespace

void GetSystemTimeAsFileTime(FILETIME* time) {
  // The start of 1970 gives 116444736000000000 ticks, too many for 32 bits, so the count is stored
  // in two halves.
  const int64_t ticks = (floor<Ticks>(system_clock::now()) - kEpoch).count();
  *time = {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

BOOL FileTimeToSystemTime(const FILETIME* time, SYSTEMTIME* fields) {
  const Ticks ticks(
      static_cast<int64_t>(uint64_t{time->dwHighDateTime} << 32 | time->dwLowDateTime));
  // A high half of 0x80000000 or more turns negative once signed.
  if (ticks.count() < 0) return posix::Fail(ERROR_INVALID_PARAMETER);

  const sys_days today = kEpoch + floor<days>(ticks);
  const year_month_day date(today);
  // The remainder after whole days is the time of day; its milliseconds are cut, not rounded.
  const hh_mm_ss clock(floor<milliseconds>(ticks % days(1)));
  fields->wYear = static_cast<WORD>(static_cast<int>(date.year()));
  fields->wMonth = static_cast<WORD>(static_cast<unsigned>(date.month()));
  fields->wDayOfWeek = static_cast<WORD>(weekday(today).c_encoding());
  fields->wDay = static_cast<WORD>(static_cast<unsigned>(date.day()));
  fields->wHour = static_cast<WORD>(clock.hours().count());
  fields->wMinute = static_cast<WORD>(clock.minutes().count());
  fields->wSecond = static_cast<WORD>(clock.seconds().count());
  fields->wMilliseconds = static_cast<WORD>(clock.subseconds().count());
  return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
  // A period of 1/1000000000 second gives 1000000000.
  frequency->QuadPart = steady_clock::period::den / steady_clock::period::num;
  return TRUE;
}
