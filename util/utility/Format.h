#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace Vexal {

namespace detail {

inline constexpr size_t kNoKind = static_cast<size_t>(-1);

template <class T, class Variant>
struct ExactIndex;
template <class T, class... Types>
struct ExactIndex<T, std::variant<Types...>> {
  static consteval size_t find() {
    constexpr bool same[] = {std::is_same_v<T, Types>...};
    for (size_t i = 0; i < sizeof...(Types); ++i)
      if (same[i]) return i;
    return kNoKind;
  }
};

// An integer's kind follows its size and sign, not the name of its type: a 64-bit one is 12 or 13
// on every platform, and only a `long` of 32 bits takes kinds 10 and 11.
template <class T>
consteval size_t integerKind() {
  constexpr bool isSigned = std::is_signed_v<T>;
  if constexpr (sizeof(T) == 1) return isSigned ? 4 : 5;
  if constexpr (sizeof(T) == 2) return isSigned ? 6 : 7;
  if constexpr (sizeof(T) == 4 && (std::is_same_v<T, long> || std::is_same_v<T, unsigned long>))
    return isSigned ? 10 : 11;
  if constexpr (sizeof(T) == 4) return isSigned ? 8 : 9;
  if constexpr (sizeof(T) == 8) return isSigned ? 12 : 13;
  return kNoKind;
}

template <class T, class Value>
consteval size_t kindOf() {
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) return integerKind<T>();
  if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>)
    return ExactIndex<const char*, Value>::find();
  if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const wchar_t*>)
    return ExactIndex<const wchar_t*, Value>::find();
  return ExactIndex<T, Value>::find();
}

}  // namespace detail

// One value for a marker of `Format`. It copies strings, but not what a pointer points to.
class FormatArgument {
 public:
  // The position of a type in this list is its kind. Each 32-bit type stands twice, see above.
  using Value =
      std::variant<std::monostate, void*, const void*, bool, int8_t, uint8_t, int16_t, uint16_t,
                   int32_t, uint32_t, int32_t, uint32_t, int64_t, uint64_t, float, double,
                   long double, const char*, const wchar_t*, std::string, std::wstring>;

  FormatArgument() = default;
  template <class T, size_t kKind = detail::kindOf<T, Value>()>
  requires(kKind != detail::kNoKind) FormatArgument(T value)
      : value_(std::in_place_index<kKind>, std::move(value)) {}

  int32_t getKind() const { return static_cast<int32_t>(value_.index()); }
  const Value& getValue() const { return value_; }

  // A double has 17 significant digits in the narrow text and 6 in the wide one.
  std::string toString() const;
  std::wstring toWString() const;

 private:
  Value value_;
};

namespace detail {

// An integer's kind is a place in the list whose type has the integer's size and sign.
template <class Integer>
consteval bool fitsItsKind() {
  using Kind = std::variant_alternative_t<integerKind<Integer>(), FormatArgument::Value>;
  return sizeof(Kind) == sizeof(Integer) && std::is_signed_v<Kind> == std::is_signed_v<Integer>;
}
template <class... Integers>
consteval bool allFitTheirKinds() {
  return (fitsItsKind<Integers>() && ...);
}
static_assert(allFitTheirKinds<signed char, unsigned char, short, unsigned short, int, unsigned,
                               long, unsigned long, long long, unsigned long long>());

}  // namespace detail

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
