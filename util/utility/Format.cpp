#include "utility/Format.h"

#include <cstdarg>
#include <cwchar>
#include <string_view>

#include "utility/Assert.h"
#include "utility/Encoding.h"
#include "utility/Posix.h"

namespace Vexal {
namespace {

struct NarrowText {
  std::string operator()(std::monostate) const { return "<UNSPECIFIED>"; }
  std::string operator()(const void* address) const {
    return Posix::toHexString(reinterpret_cast<uintptr_t>(address));
  }
  std::string operator()(bool value) const { return value ? "true" : "false"; }
  std::string operator()(double value) const { return Posix::toString(value, 17); }
  template <class T>
  requires std::is_arithmetic_v<T> std::string operator()(T number) const {
    return Posix::toString(number);
  }
  std::string operator()(const char* text) const { return text ? text : "<NULL>"; }
  std::string operator()(const wchar_t* text) const { return text ? toMultiByte(text) : "<NULL>"; }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(const std::wstring& text) const { return toMultiByte(text); }
};

// Hands `emit` the pieces of the result in order.
template <class Char, class Emit>
void scan(std::basic_string_view<Char> format, const std::basic_string<Char>* const* substitutions,
          uint32_t count, Emit emit) {
  const auto isDigitAt = [&](size_t i) { return i < format.size() && Posix::isDigit(format[i]); };
  for (size_t i = 0; i < format.size();) {
    const auto character = format.substr(i++, 1);
    if (character[0] == '%' && isDigitAt(i)) {
      uint32_t number = 0;
      while (number <= 99 && isDigitAt(i)) number = number * 10 + (format[i++] - '0');
      if (number >= 1 && number <= count) emit(*substitutions[number - 1]);
    } else {
      if (character[0] == '%' && format.substr(i).starts_with('%')) ++i;
      emit(character);
    }
  }
}

template <class Char>
std::basic_string<Char> substitute(std::basic_string_view<Char> format,
                                   const std::basic_string<Char>* const* substitutions,
                                   uint32_t count) {
  VEXAL_CHECK((substitutions != nullptr) == (count > 0),
              "(substitutions && (numberOfSubstitutions > 0)) || "
              "(!substitutions && (numberOfSubstitutions == 0))");
  if (!substitutions) count = 0;
  size_t length = 0;
  scan(format, substitutions, count, [&](const auto& piece) { length += piece.size(); });
  std::basic_string<Char> result;
  result.reserve(length);
  scan(format, substitutions, count, [&](const auto& piece) { result += piece; });
  VEXAL_CHECK(result.size() == length, "dest == result.end()");
  return result;
}

template <class String, class... Texts>
String substituteTexts(const String& format, const Texts&... texts) {
  const String* substitutions[] = {&texts...};
  return Format(format, substitutions, sizeof...(texts));
}

}  // namespace

std::string FormatArgument::toString() const { return std::visit(NarrowText(), value_); }

std::wstring FormatArgument::toWString() const {
  if (const auto* text = std::get_if<std::wstring>(&value_)) return *text;
  if (const auto* text = std::get_if<const wchar_t*>(&value_); text && *text) return *text;
  if (const auto* number = std::get_if<double>(&value_)) return Posix::toWString(*number);
  return toWide(toString());
}

std::string Format(const std::string& format, const std::string* const* substitutions,
                   uint32_t numberOfSubstitutions) {
  return substitute<char>(format, substitutions, numberOfSubstitutions);
}

std::wstring Format(const std::wstring& format, const std::wstring* const* substitutions,
                    uint32_t numberOfSubstitutions) {
  return substitute<wchar_t>(format, substitutions, numberOfSubstitutions);
}

std::string Format(const std::string& format, const FormatArgument& a1) {
  return substituteTexts(format, a1.toString());
}

std::string Format(const std::string& format, const FormatArgument& a1, const FormatArgument& a2,
                   const FormatArgument& a3) {
  return substituteTexts(format, a1.toString(), a2.toString(), a3.toString());
}

std::wstring Format(const std::wstring& format, const FormatArgument& a1) {
  return substituteTexts(format, a1.toWString());
}

std::wstring printfWString(const wchar_t* format, ...) {
  constexpr int kCapacity = 4095;  // with the terminator
  wchar_t text[kCapacity];
  std::va_list arguments;
  va_start(arguments, format);
  const int length = std::vswprintf(text, kCapacity, format, arguments);
  va_end(arguments);
  // Some C libraries answer an overflow with the length that would have been needed.
  return length < 0 || length >= kCapacity ? std::wstring() : std::wstring(text, length);
}

}  // namespace Vexal
