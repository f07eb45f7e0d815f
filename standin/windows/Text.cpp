#include <algorithm>
#include <bit>

#include "Posix.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The first code point that takes 1, 2, 3 and 4 bytes of UTF-8.
constexpr char32_t kFirstOfLength[] = {0, 0x80, 0x800, 0x10000};

bool IsScalarValue(char32_t c) { return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF); }

char32_t TakeUtf16(std::wstring_view& text) {
  auto c = static_cast<char32_t>(text.front());
  text.remove_prefix(1);
  if (c >> 10 == 0xD800 >> 10 && !text.empty() && text.front() >> 10 == 0xDC00 >> 10) {
    c = 0x10000 + ((c & 0x3FF) << 10 | (text.front() & 0x3FF));
    text.remove_prefix(1);
  }
  return IsScalarValue(c) ? c : kReplacement;
}

char32_t TakeUtf8(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t c = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    c = c << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return c >= kFirstOfLength[length - 1] && IsScalarValue(c) ? c : kReplacement;
}

std::wstring FromLatin1(std::string_view text) {
  std::wstring wide;
  for (const unsigned char byte : text) wide += byte;
  return wide;
}

std::string ToLatin1(std::wstring_view text, char substitute, BOOL* substituted) {
  const auto fits = [](wchar_t unit) { return unit >= 0 && unit <= 0xFF; };
  if (substituted) *substituted = !std::ranges::all_of(text, fits);
  std::string narrow;
  for (const wchar_t unit : text) narrow += fits(unit) ? static_cast<char>(unit) : substitute;
  return narrow;
}

template <typename Char>
std::basic_string_view<Char> Input(const Char* text, int length) {
  if (!text) return {};
  return {text, length < 0 ? std::char_traits<Char>::length(text) + 1 : std::size_t(length)};
}

template <typename Char>
int Output(const std::basic_string<Char>& text, Char* buffer, int size) {
  const auto length = static_cast<int>(text.size());
  if (length == 0 || size < 0) return posix::Fail(ERROR_INVALID_PARAMETER);
  if (size == 0) return length;
  if (size < length) return posix::Fail(ERROR_INSUFFICIENT_BUFFER);
  std::ranges::copy(text, buffer);
  return length;
}

}  // namespace

std::string posix::ToUtf8(std::wstring_view text) {
  static constexpr unsigned char kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  while (!text.empty()) {
    const char32_t c = TakeUtf16(text);
    int rest = 3;
    while (c < kFirstOfLength[rest]) --rest;
    bytes += static_cast<char>(kLeadBits[rest] | c >> 6 * rest);
    while (rest-- > 0) bytes += static_cast<char>(0x80 | (c >> 6 * rest & 0x3F));
  }
  return bytes;
}

std::wstring posix::ToUtf16(std::string_view text) {
  std::wstring units;
  while (!text.empty()) {
    const char32_t c = TakeUtf8(text);
    if (c < 0x10000) {
      units += static_cast<wchar_t>(c);
    } else {
      units += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      units += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
    }
  }
  return units;
}

DWORD posix::CopyOut(std::wstring_view text, wchar_t* buffer, std::size_t size) {
  const auto length = static_cast<DWORD>(text.size());
  if (length >= size) return length + 1;
  *std::ranges::copy(text, buffer).out = L'\0';
  return length;
}

int MultiByteToWideChar(UINT codePage, DWORD, LPCSTR text, int length, LPWSTR buffer, int size) {
  const std::string_view input = Input(text, length);
  return Output(codePage == CP_UTF8 ? posix::ToUtf16(input) : FromLatin1(input), buffer, size);
}

int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR text, int length, LPSTR buffer, int size,
                        LPCSTR substitute, BOOL* substituted) {
  const std::wstring_view input = Input(text, length);
  if (codePage == CP_UTF8) return Output(posix::ToUtf8(input), buffer, size);
  return Output(ToLatin1(input, substitute ? *substitute : '?', substituted), buffer, size);
}
