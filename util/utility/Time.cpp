#include "utility/Time.h"

#include <limits>

#include "system/pvWindows.h"
#include "utility/Format.h"

namespace Vexal {
namespace {

constexpr int64_t kTicksPerMicrosecond = 10;
constexpr int64_t kLatest = std::numeric_limits<int64_t>::max() / kTicksPerMicrosecond;

}  // namespace

Time Time::now() {
  FILETIME time;
  GetSystemTimeAsFileTime(&time);
  const uint64_t ticks = uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
  return Time(static_cast<int64_t>(ticks) / kTicksPerMicrosecond);
}

CalendarFields Time::getCalendarFields() const {
  if (microseconds_ < 0 || microseconds_ > kLatest) return {};
  const int64_t ticks = microseconds_ * kTicksPerMicrosecond;
  const FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  SYSTEMTIME utc;
  if (!FileTimeToSystemTime(&time, &utc)) return {};
  return {utc.wYear,
          utc.wMonth,
          utc.wDay,
          utc.wHour,
          utc.wMinute,
          utc.wSecond,
          utc.wMilliseconds * 1000u};
}

std::wstring Time::toString() const {
  const CalendarFields utc = getCalendarFields();
  return printfWString(L"%u-%u-%04u %u:%02u:%02u", utc.day, utc.month, utc.year, utc.hour,
                       utc.minute, utc.second);
}

}  // namespace Vexal
