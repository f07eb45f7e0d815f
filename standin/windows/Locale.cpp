#include <chrono>

#include "Posix.h"

namespace {

using std::to_wstring;

constexpr LCID kAmericanEnglish = 1033;
constexpr WORD kFirstYear = 1601;

constexpr const wchar_t* kWeekdays[] = {L"Sunday",   L"Monday", L"Tuesday", L"Wednesday",
                                        L"Thursday", L"Friday", L"Saturday"};
constexpr const wchar_t* kMonths[] = {L"January",   L"February", L"March",    L"April",
                                      L"May",       L"June",     L"July",     L"August",
                                      L"September", L"October",  L"November", L"December"};

std::wstring TwoDigits(WORD value) { return (value < 10 ? L"0" : L"") + to_wstring(value); }

int Deliver(const std::wstring& text, LPWSTR buffer, int size) {
  if (std::ssize(text) >= size) return posix::Fail(ERROR_INSUFFICIENT_BUFFER);
  return static_cast<int>(posix::CopyOut(text, buffer, size)) + 1;
}

}  // namespace

int GetDateFormatW(LCID locale, DWORD flags, const SYSTEMTIME* time, LPCWSTR, LPWSTR buffer,
                   int size) {
  const auto date = std::chrono::year(time->wYear) / time->wMonth / time->wDay;
  if (locale != kAmericanEnglish || time->wYear < kFirstYear || time->wMonth > 12 || !date.ok())
    return posix::Fail(ERROR_INVALID_PARAMETER);

  const std::wstring day = to_wstring(time->wDay);
  const std::wstring year = to_wstring(time->wYear);
  if (!(flags & DATE_LONGDATE))
    return Deliver(to_wstring(time->wMonth) + L'/' + day + L'/' + year, buffer, size);
  const std::wstring weekday = kWeekdays[std::chrono::weekday(date).c_encoding()];
  return Deliver(weekday + L", " + kMonths[time->wMonth - 1] + L' ' + day + L", " + year, buffer,
                 size);
}

int GetTimeFormatW(LCID locale, DWORD flags, const SYSTEMTIME* time, LPCWSTR, LPWSTR buffer,
                   int size) {
  if (locale != kAmericanEnglish || time->wHour > 23 || time->wMinute > 59 || time->wSecond > 59)
    return posix::Fail(ERROR_INVALID_PARAMETER);

  std::wstring text = to_wstring((time->wHour + 11) % 12 + 1) + L':' + TwoDigits(time->wMinute);
  if (!(flags & TIME_NOSECONDS)) text += L':' + TwoDigits(time->wSecond);
  return Deliver(text + (time->wHour < 12 ? L" AM" : L" PM"), buffer, size);
}
