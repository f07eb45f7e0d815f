#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace Vexal {

// One value for a marker of `Format`. It copies strings, but not what a pointer points to.
class FormatArgument {
 public:
  // The position of a type in this list is its kind.
  using Value = std::variant<std::monostate, void*, const void*, bool, signed char, unsigned char,
                             short, unsigned short, int, unsigned, long, unsigned long, long long,
                             unsigned long long, float, double, long double, const char*,
                             const wchar_t*, std::string, std::wstring>;

  FormatArgument() = default;
  template <class T>
  requires std::is_constructible_v<Value, T> FormatArgument(T value) : value_(std::move(value)) {}

  int32_t getKind() const { return static_cast<int32_t>(value_.index()); }
  const Value& getValue() const { return value_; }

  // A double has 17 significant digits in the narrow text and 6 in the wide one.
  std::string toString() const;
  std::wstring toWString() const;

 private:
  Value value_;
};

// Replaces "%1", "%2" and so on, and "%%" by '%'. A marker without a substitution vanishes; any
// other '%' stays.
std::string Format(const std::string& format, const std::string* const* substitutions,
                   uint32_t numberOfSubstitutions);
std::wstring Format(const std::wstring& format, const std::wstring* const* substitutions,
                    uint32_t numberOfSubstitutions);

std::string Format(const std::string& format, const FormatArgument& a1);
std::string Format(const std::string& format, const FormatArgument& a1, const FormatArgument& a2,
                   const FormatArgument& a3);
std::wstring Format(const std::wstring& format, const FormatArgument& a1);

// Empty when the result would be longer than 4,094 characters.
std::wstring printfWString(const wchar_t* format, ...);

}  // namespace Vexal
