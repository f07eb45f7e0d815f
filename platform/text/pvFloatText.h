#pragma once

#include <string>

// The notations of `pvFormat` for a finite value that is not negative. They round half up on the
// product with a power of ten, so 0.25 becomes 0.3.
namespace pvFloatText {

std::string fixed(double value, int decimals);
std::string scientific(double value, int decimals);
// Fixed for moderate exponents, else scientific; without trailing zeros.
std::string general(double value, int significantDigits);

}  // namespace pvFloatText
