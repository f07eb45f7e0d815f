#include "utility/Posix.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <locale>
#include <sstream>

namespace Vexal::Posix {
namespace {

std::wstring widen(const std::string& ascii) { return {ascii.begin(), ascii.end()}; }

}  // namespace

std::string toString(float value) { return toString(static_cast<double>(value)); }

std::string toString(double value, int64_t precision, bool fixed) {
  std::ostringstream stream;
  stream.imbue(std::locale::classic());
  stream.precision(precision);
  if (fixed) stream << std::fixed;
  stream << value;
  return stream.str();
}

std::string toString(long double value) { return toString(static_cast<double>(value)); }

std::wstring toWString(double value) { return widen(toString(value)); }

std::wstring toWString(long double value) { return widen(toString(value)); }

std::string toHexString(uint64_t value) {
  std::string text = "0x0000000000000000";
  for (auto digit = text.rbegin(); value != 0; value /= 16)
    *digit++ = "0123456789abcdef"[value % 16];
  return text;
}

std::wstring toHexWString(uint64_t value) { return widen(toHexString(value)); }

Validified<double> parseDouble(const std::string& text) {
  if (text.empty()) return {};
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || (value == 0 && errno == ERANGE)) return {};
  return value;
}

Validified<uint32_t> parseUnsigned(const std::string& text) {
  const char* last = text.data() + text.size();
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (error != std::errc() || end != last) return {};
  return value;
}

}  // namespace Vexal::Posix
