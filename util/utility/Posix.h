#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "utility/Validified.h"

// Numbers to text and back, with '.' as the decimal point and no grouping.
namespace Vexal::Posix {

template <std::integral T>
std::string toString(T value) {
  return std::to_string(value);
}

template <std::integral T>
std::wstring toWString(T value) {
  return std::to_wstring(value);
}

// Six significant digits unless told otherwise.
std::string toString(float value);
std::string toString(double value, int64_t precision = 6, bool fixed = false);
std::string toString(long double value);
std::wstring toWString(double value);
std::wstring toWString(long double value);

// "0x" and sixteen lower-case digits.
std::string toHexString(uint64_t value);
std::wstring toHexWString(uint64_t value);

// The whole text in any form of `strtod`. An underflow to zero is invalid, an overflow infinite.
Validified<double> parseDouble(const std::string& text);
// Digits and nothing else.
Validified<uint32_t> parseUnsigned(const std::string& text);

constexpr bool isDigit(int character) { return character >= '0' && character <= '9'; }

}  // namespace Vexal::Posix
