#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <variant>

#include "text/pvString.h"

// printf-style formatting into a `pvString`: `%[position$][0][width][.precision]conversion`.
//
//   d u x X    a 32-bit integer        s   a `pvString` or a pointer to one
//   e E f g G  a double                %   a per cent sign
//
// Any other conversion, and one whose argument is missing or of another kind, is replaced by
// "Error formatting string". Numbers round half up and do not depend on the locale.
class pvFormat {
 public:
  using Argument = std::variant<uint32_t, double, pvString>;

  template <typename... Values>
  static void format(pvString& out, const pvString& pattern, const Values&... values) {
    out = text(pattern, values...);
  }

  // The same as an expression.
  template <typename... Values>
  static pvString text(const pvString& pattern, const Values&... values) {
    return expand(pattern, {argument(values)...});
  }

 private:
  static Argument argument(std::integral auto value) { return static_cast<uint32_t>(value); }
  static Argument argument(double value) { return value; }
  static Argument argument(const pvString& value) { return value; }
  static Argument argument(const pvString* value) { return value ? *value : pvString(); }

  static pvString expand(const pvString& pattern, std::initializer_list<Argument> arguments);
};
