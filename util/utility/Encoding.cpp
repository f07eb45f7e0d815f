#include "utility/Encoding.h"

#include "system/pvWindows.h"

namespace Vexal {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void appendCodePoint(char32_t code, std::string& out) {
  constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
  out += static_cast<char>(kLeadMarks[following] | code >> 6 * following);
  while (following-- > 0) out += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

template <class String>
void replaceEach(String& text, const String& from, const String& to) {
  if (from.empty()) return;
  for (size_t at = text.find(from); at != String::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string toUTF8(const wchar_t* units, size_t count) {
  std::string text;
  appendUTF8({units, count}, text);
  return text;
}

void appendUTF8(std::wstring_view units, std::string& out) {
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t code = units[i];
    if (isHighSurrogate(code) && i + 1 < units.size() && isLowSurrogate(units[i + 1]))
      code = ((code - 0xD7C0) << 10) + (units[++i] - 0xDC00);
    else if (isHighSurrogate(code) || isLowSurrogate(code))
      code = kReplacement;
    appendCodePoint(code, out);
  }
}

std::string toMultiByte(const std::wstring& text) {
  if (text.empty()) return {};
  for (std::string bytes(2 * text.size(), '\0');; bytes.resize(2 * bytes.size())) {
    const int count =
        WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                            static_cast<int>(bytes.size()), "_", nullptr);
    if (count > 0 || GetLastError() != ERROR_INSUFFICIENT_BUFFER) return bytes.substr(0, count);
  }
}

std::wstring toWide(const std::string& text) {
  std::wstring units(text.size(), L'\0');
  const auto size = static_cast<int>(text.size());
  units.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), size, units.data(), size));
  return units;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  replaceEach(text, from, to);
}

void replaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to) {
  replaceEach(text, from, to);
}

}  // namespace Vexal
