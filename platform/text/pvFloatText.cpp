#include "text/pvFloatText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kLargestPower = std::numeric_limits<double>::max_exponent10;
constexpr int kSmallestFixedExponent = -4;

double PowerOfTen(int exponent) {
  double power = 1;
  double square = 10;
  for (int bits = std::abs(exponent); bits != 0; bits >>= 1, square *= square)
    if (bits & 1) power = exponent < 0 ? power / square : power * square;
  return power;
}

// The smallest values need a power that a double cannot hold.
double Scaled(double value, int exponent) {
  for (; exponent > kLargestPower; exponent -= kLargestPower) value *= PowerOfTen(kLargestPower);
  return value * PowerOfTen(exponent);
}

// The digits of value * 10^exponent, rounded; none for zero. Places beyond the range of a double
// are zeros.
std::string Digits(double value, int exponent) {
  std::string digits;
  for (; std::isinf(Scaled(value, exponent)); --exponent) digits += '0';
  for (double rest = std::floor(Scaled(value, exponent) + 0.5); rest >= 1;) {
    const double lowest = std::fmod(rest, 10);
    digits += static_cast<char>('0' + static_cast<int>(lowest));
    rest = (rest - lowest) / 10;
  }
  std::ranges::reverse(digits);
  return digits;
}

// The value is d.ddd * 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal Round(double value, int digitCount) {
  if (value == 0) return {std::string(digitCount, '0')};

  int exponent = static_cast<int>(std::floor(std::log10(value)));
  std::string digits = Digits(value, digitCount - 1 - exponent);
  // Just below a power of ten the logarithm itself rounds up.
  if (std::ssize(digits) < digitCount) digits = Digits(value, digitCount - 1 - --exponent);
  // The rounding may carry into the next power.
  exponent += static_cast<int>(digits.size()) - digitCount;
  digits.resize(digitCount, '0');
  return {digits, exponent};
}

std::string WithPoint(std::string digits, int decimals) {
  const auto missing = std::max<std::ptrdiff_t>(decimals + 1 - std::ssize(digits), 0);
  digits = std::string(missing, '0') + digits;
  if (decimals > 0) digits.insert(digits.end() - decimals, '.');
  return digits;
}

std::string WithoutTrailingZeros(std::string number) {
  if (number.find('.') == std::string::npos) return number;
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number;
}

std::string ExponentSuffix(int exponent) {
  std::string suffix = exponent < 0 ? "e-" : "e+";
  if (std::abs(exponent) < 10) suffix += '0';
  return suffix + std::to_string(std::abs(exponent));
}

}  // namespace

std::string pvFloatText::fixed(double value, int decimals) {
  return WithPoint(Digits(value, decimals), decimals);
}

std::string pvFloatText::scientific(double value, int decimals) {
  const auto [digits, exponent] = Round(value, decimals + 1);
  return WithPoint(digits, decimals) + ExponentSuffix(exponent);
}

std::string pvFloatText::general(double value, int significantDigits) {
  const auto [digits, exponent] = Round(value, significantDigits);
  if (exponent >= kSmallestFixedExponent && exponent < significantDigits)
    return WithoutTrailingZeros(WithPoint(digits, significantDigits - 1 - exponent));
  return WithoutTrailingZeros(WithPoint(digits, significantDigits - 1)) + ExponentSuffix(exponent);
}
