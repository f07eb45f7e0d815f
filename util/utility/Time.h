#pragma once

#include <cstdint>
#include <string>

namespace Vexal {

// A moment in UTC, to the millisecond. Months and days count from 1.
struct CalendarFields {
  uint32_t year = 0;
  uint32_t month = 0;
  uint32_t day = 0;
  uint32_t hour = 0;
  uint32_t minute = 0;
  uint32_t second = 0;
  uint32_t microseconds = 0;
};

// Microseconds since the start of 1601, UTC.
class Time {
 public:
  Time() = default;
  explicit Time(int64_t microseconds) : microseconds_(microseconds) {}

  static Time now();

  int64_t getMicroseconds() const { return microseconds_; }
  // All zero for a time that the system cannot express.
  CalendarFields getCalendarFields() const;
  // As in "5-3-2024 7:04:09".
  std::wstring toString() const;

 private:
  int64_t microseconds_ = 0;
};

}  // namespace Vexal
