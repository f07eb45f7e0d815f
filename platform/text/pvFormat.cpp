#include "text/pvFormat.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "text/pvFloatText.h"

namespace {

using Text = std::u32string;
using TextView = std::u32string_view;

constexpr TextView kLetters = U"sduxXfeEgG%";
constexpr TextView kErrorText = U"Error formatting string";
constexpr int kDefaultPrecision = 6;
// Keeps an absurd width or precision from overflowing and from exhausting the memory.
constexpr int kLargestNumber = 9999;

struct Conversion {
  // Or whatever else ended the parse; NUL at the end of the pattern.
  char32_t letter = 0;
  int width = 0;
  bool zeroFill = false;
  std::optional<int> precision;
  // From 1; 0 takes the next argument.
  int position = 0;
};

bool Skip(TextView& text, char32_t character) {
  if (!text.starts_with(character)) return false;
  text.remove_prefix(1);
  return true;
}

std::optional<int> ReadNumber(TextView& text) {
  std::optional<int> number;
  for (; !text.empty() && text[0] >= U'0' && text[0] <= U'9'; text.remove_prefix(1))
    number = std::min(number.value_or(0) * 10 + static_cast<int>(text[0] - U'0'), kLargestNumber);
  return number;
}

void ReadWidth(TextView& text, Conversion& conversion) {
  conversion.zeroFill = text.starts_with(U'0');
  conversion.width = ReadNumber(text).value_or(0);
}

// Reads what follows a '%'. Even a faulty conversion reaches up to the next known letter.
Conversion ReadConversion(TextView& pattern) {
  TextView text = pattern;
  const std::size_t letter = pattern.find_first_of(kLetters);
  pattern.remove_prefix(letter == TextView::npos ? pattern.size() : letter + 1);

  Conversion conversion;
  ReadWidth(text, conversion);
  if (conversion.width != 0 && Skip(text, U'$')) {
    conversion.position = conversion.width;
    ReadWidth(text, conversion);
  }
  if (Skip(text, U'.')) conversion.precision = ReadNumber(text);
  if (!text.empty()) conversion.letter = text[0];
  return conversion;
}

Text FillLeft(TextView text, int width, char32_t fill) {
  return Text(std::max<std::ptrdiff_t>(width - std::ssize(text), 0), fill).append(text);
}

// The sign counts towards the width: it stands after spaces but before zeros.
Text LayOut(TextView body, bool negative, const Conversion& conversion) {
  Text sign = negative ? U"-" : U"";
  if (conversion.zeroFill) return sign.append(FillLeft(body, conversion.width - negative, U'0'));
  return FillLeft(sign.append(body), conversion.width, U' ');
}

Text FormatInteger(uint32_t value, const Conversion& conversion) {
  const bool negative = conversion.letter == U'd' && static_cast<int32_t>(value) < 0;
  const uint32_t base = conversion.letter == U'x' || conversion.letter == U'X' ? 16 : 10;
  const TextView alphabet = conversion.letter == U'X' ? U"0123456789ABCDEF" : U"0123456789abcdef";

  Text digits;
  for (uint32_t rest = negative ? 0 - value : value; rest != 0 || digits.empty(); rest /= base)
    digits += alphabet[rest % base];
  std::ranges::reverse(digits);
  return LayOut(FillLeft(digits, conversion.precision.value_or(0), U'0'), negative, conversion);
}

std::string Notation(double magnitude, const Conversion& conversion) {
  const int precision = conversion.precision.value_or(kDefaultPrecision);
  if (conversion.letter == U'f') return pvFloatText::fixed(magnitude, precision);
  if (conversion.letter == U'e' || conversion.letter == U'E')
    return pvFloatText::scientific(magnitude, precision);
  return pvFloatText::general(magnitude, std::max(precision, 1));
}

Text FormatDouble(double value, Conversion conversion) {
  if (!std::isfinite(value)) {
    conversion.zeroFill = false;
    return LayOut(std::isnan(value) ? U"nan" : U"inf", value < 0, conversion);
  }
  std::string number = Notation(std::abs(value), conversion);
  if (conversion.letter == U'E' || conversion.letter == U'G')
    std::ranges::replace(number, 'e', 'E');
  return LayOut(Text(number.begin(), number.end()), value < 0, conversion);
}

Text FormatString(const pvString& value, const Conversion& conversion) {
  const std::size_t length = conversion.precision ? *conversion.precision : value.length();
  return LayOut(value.view().substr(0, length), false, conversion);
}

// Hands out the arguments, by position or one after the other.
class Arguments {
 public:
  explicit Arguments(std::span<const pvFormat::Argument> values) : values_(values) {}

  template <typename T, typename Formatter>
  Text Format(const Conversion& conversion, Formatter formatter) {
    const std::size_t index = conversion.position != 0 ? conversion.position - 1 : next_++;
    const T* value = index < values_.size() ? std::get_if<T>(&values_[index]) : nullptr;
    return value ? formatter(*value, conversion) : Text(kErrorText);
  }

 private:
  std::span<const pvFormat::Argument> values_;
  std::size_t next_ = 0;
};

Text Convert(const Conversion& conversion, Arguments& arguments) {
  const auto isOneOf = [&](TextView letters) {
    return letters.find(conversion.letter) != TextView::npos;
  };
  if (isOneOf(U"%")) return U"%";
  if (isOneOf(U"duxX")) return arguments.Format<uint32_t>(conversion, FormatInteger);
  if (isOneOf(U"feEgG")) return arguments.Format<double>(conversion, FormatDouble);
  if (isOneOf(U"s")) return arguments.Format<pvString>(conversion, FormatString);
  return Text(kErrorText);
}

}  // namespace

pvString pvFormat::expand(const pvString& pattern, std::initializer_list<Argument> arguments) {
  Arguments values(arguments);
  Text result;
  for (TextView rest = pattern.view(); !rest.empty();) {
    if (Skip(rest, U'%')) {
      result += Convert(ReadConversion(rest), values);
    } else {
      result += rest[0];
      rest.remove_prefix(1);
    }
  }
  return pvString(result);
}
