#pragma once

#include <cstdint>
#include <string>

#include "utility/Time.h"

namespace Vexal {

// Writes a time for people to read, always in UTC.
class DateFormatter {
 public:
  virtual ~DateFormatter() = default;

  virtual std::wstring formatShortDate(const Time& time) const = 0;
  virtual std::wstring formatLongDate(const Time& time) const = 0;
  virtual std::wstring formatShortTime(const Time& time) const = 0;
  virtual std::wstring formatLongTime(const Time& time) const = 0;
  virtual std::wstring formatShortDateTime(const Time& time) const = 0;
  virtual std::wstring formatLongDateTime(const Time& time) const = 0;
  virtual std::wstring formatIsoDateTime(const Time& time) const = 0;
  virtual std::wstring formatIsoDate(const Time& time) const = 0;
  virtual std::wstring formatIsoTime(const Time& time) const = 0;
};

// Follows the system's customs for the current language. What the system refuses to write is empty.
class DefaultDateFormatter : public DateFormatter {
 public:
  std::wstring formatShortDate(const Time& time) const override;
  std::wstring formatLongDate(const Time& time) const override;
  std::wstring formatShortTime(const Time& time) const override;
  std::wstring formatLongTime(const Time& time) const override;
  std::wstring formatShortDateTime(const Time& time) const override;
  std::wstring formatLongDateTime(const Time& time) const override;
  std::wstring formatIsoDateTime(const Time& time) const override;
  std::wstring formatIsoDate(const Time& time) const override;
  std::wstring formatIsoTime(const Time& time) const override;
};

// The Windows locale identifier of a catalogue language; American English for an unknown one.
uint32_t getLocaleId(const std::wstring& language);
// That of the current language.
uint32_t getLocaleId();

}  // namespace Vexal
