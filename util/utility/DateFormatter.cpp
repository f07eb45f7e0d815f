#include "utility/DateFormatter.h"

#include <array>
#include <unordered_map>

#include "system/pvWindows.h"
#include "utility/Format.h"
#include "utility/locale/Locale.h"

namespace Vexal {
namespace {

constexpr uint32_t kAmericanEnglish = 1033;
constexpr DWORD kWithSeconds = 0;
constexpr int kBufferSize = 256;

// The day of the week stays unset: the system works it out from the date.
SYSTEMTIME toSystemTime(const Time& time) {
  const CalendarFields utc = time.getCalendarFields();
  SYSTEMTIME fields{};
  fields.wYear = static_cast<WORD>(utc.year);
  fields.wMonth = static_cast<WORD>(utc.month);
  fields.wDay = static_cast<WORD>(utc.day);
  fields.wHour = static_cast<WORD>(utc.hour);
  fields.wMinute = static_cast<WORD>(utc.minute);
  fields.wSecond = static_cast<WORD>(utc.second);
  fields.wMilliseconds = static_cast<WORD>(utc.microseconds / 1000);
  return fields;
}

std::wstring formatLocally(decltype(&GetDateFormatW) format, DWORD flags, const Time& time) {
  const SYSTEMTIME fields = toSystemTime(time);
  std::array<wchar_t, kBufferSize> buffer{};
  const int count = format(getLocaleId(), flags, &fields, nullptr, buffer.data(), kBufferSize);
  return count > 0 ? buffer.data() : L"";
}

}  // namespace

uint32_t getLocaleId(const std::wstring& language) {
  // The catalogues' own codes, several of which name a country rather than a language.
  static const std::unordered_map<std::wstring, uint32_t> kLocaleIds{
      {L"built-in", 1033}, {L"bz", 1046}, {L"cn", 2052}, {L"cz", 1029}, {L"de", 1031},
      {L"dk", 1030},       {L"ee", 1061}, {L"en", 1033}, {L"es", 1034}, {L"fi", 1035},
      {L"fr", 1036},       {L"gr", 1032}, {L"hr", 1050}, {L"hu", 1038}, {L"il", 1037},
      {L"is", 1039},       {L"it", 1040}, {L"jp", 1041}, {L"kr", 1042}, {L"lt", 1063},
      {L"lv", 1062},       {L"nl", 1043}, {L"no", 1044}, {L"pl", 1045}, {L"pt", 1046},
      {L"ro", 1048},       {L"ru", 1049}, {L"se", 1053}, {L"si", 1060}, {L"tr", 1055},
      {L"tw", 1028}};
  const auto found = kLocaleIds.find(language);
  return found == kLocaleIds.end() ? kAmericanEnglish : found->second;
}

uint32_t getLocaleId() { return getLocaleId(LocaleManager::instance().getCurrentLanguage()); }

std::wstring DefaultDateFormatter::formatShortDate(const Time& time) const {
  return formatLocally(GetDateFormatW, DATE_SHORTDATE, time);
}

std::wstring DefaultDateFormatter::formatLongDate(const Time& time) const {
  return formatLocally(GetDateFormatW, DATE_LONGDATE, time);
}

std::wstring DefaultDateFormatter::formatShortTime(const Time& time) const {
  return formatLocally(GetTimeFormatW, TIME_NOSECONDS, time);
}

std::wstring DefaultDateFormatter::formatLongTime(const Time& time) const {
  return formatLocally(GetTimeFormatW, kWithSeconds, time);
}

std::wstring DefaultDateFormatter::formatShortDateTime(const Time& time) const {
  return formatShortDate(time) + L' ' + formatShortTime(time);
}

std::wstring DefaultDateFormatter::formatLongDateTime(const Time& time) const {
  return formatLongDate(time) + L' ' + formatLongTime(time);
}

std::wstring DefaultDateFormatter::formatIsoDateTime(const Time& time) const {
  return formatIsoDate(time) + L' ' + formatIsoTime(time);
}

std::wstring DefaultDateFormatter::formatIsoDate(const Time& time) const {
  const CalendarFields utc = time.getCalendarFields();
  return printfWString(L"%04u-%02u-%02u", utc.year, utc.month, utc.day);
}

std::wstring DefaultDateFormatter::formatIsoTime(const Time& time) const {
  const CalendarFields utc = time.getCalendarFields();
  return printfWString(L"%02u:%02u:%02u", utc.hour, utc.minute, utc.second);
}

}  // namespace Vexal
