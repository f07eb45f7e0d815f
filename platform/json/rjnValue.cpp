#include "json/rjnValue.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "json/rjnException.h"

namespace {

using rapidjson::SizeType;
using Utf8 = rapidjson::UTF8<>;
using Builder = rapidjson::GenericDocument<rjnEncoding>;

// Parsing, copying and writing all recurse, on a stack that belongs to the host.
constexpr int kDeepestNesting = 256;

const char* ErrorText(rapidjson::ParseErrorCode code) {
  static constexpr const char* kByCode[] = {
      "Error.",
      "The document is empty.",
      "The document root must not follow by other values.",
      "Invalid value.",
      "Missing a name for object member.",
      "Missing a colon after a name of object member.",
      "Missing a comma or '}' after an object member.",
      "Missing a comma or ']' after an array element.",
      "Incorrect hex digit after \\u escape in string.",
      "The surrogate pair in string is invalid.",
      "Invalid escape character in string.",
      "Missing a closing quotation mark in string.",
      "Invalid encoding in string.",
      "Number too big to be stored in double.",
      "Missing fraction part in number.",
      "Missing exponent in number.",
      "Parsing was terminated.",
      "Unspecific syntax error.",
  };
  return kByCode[code < std::size(kByCode) ? code : 0];
}

bool IsSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// Passes the reader's events on, and stops it at what the kernel must not be given.
class Guard {
 public:
  explicit Guard(Builder& builder) : builder_(builder) {}

  // Why the reader was stopped.
  rapidjson::ParseErrorCode fault() const { return fault_; }

  bool Null() { return builder_.Null(); }
  bool Bool(bool value) { return builder_.Bool(value); }
  bool Int(int value) { return builder_.Int(value); }
  bool Uint(unsigned value) { return builder_.Uint(value); }
  bool Int64(int64_t value) { return builder_.Int64(value); }
  bool Uint64(uint64_t value) { return builder_.Uint64(value); }
  // The reader checks only the exponent, so it lets 2e308 through as infinity.
  bool Double(double value) {
    return std::isfinite(value) ? builder_.Double(value) : Stop(rapidjson::kParseErrorNumberTooBig);
  }
  bool RawNumber(const char32_t* text, SizeType length, bool copy) {
    return builder_.RawNumber(text, length, copy);
  }
  // The reader refuses an escaped high surrogate that stands alone, but not a low one.
  bool String(const char32_t* text, SizeType length, bool copy) {
    if (std::any_of(text, text + length, IsSurrogate))
      return Stop(rapidjson::kParseErrorStringUnicodeSurrogateInvalid);
    return builder_.String(text, length, copy);
  }
  bool Key(const char32_t* text, SizeType length, bool copy) { return String(text, length, copy); }

  bool StartObject() { return Descend() && builder_.StartObject(); }
  bool StartArray() { return Descend() && builder_.StartArray(); }
  bool EndObject(SizeType count) {
    --depth_;
    return builder_.EndObject(count);
  }
  bool EndArray(SizeType count) {
    --depth_;
    return builder_.EndArray(count);
  }

 private:
  bool Descend() { return ++depth_ <= kDeepestNesting || Stop(rapidjson::kParseErrorTermination); }
  bool Stop(rapidjson::ParseErrorCode fault) {
    fault_ = fault;
    return false;
  }

  Builder& builder_;
  int depth_ = 0;
  rapidjson::ParseErrorCode fault_ = rapidjson::kParseErrorNone;
};

// Lowers the run of digits at `first` to at most 999999999 and keeps its length.
void CapDigits(std::string& text, std::size_t first) {
  constexpr std::size_t kMostDigits = 9;
  const std::size_t end = std::min(text.find_first_not_of("0123456789", first), text.size());
  const std::size_t start = std::min(text.find_first_not_of('0', first), end);
  if (end - start <= kMostDigits) return;
  std::fill(&text[start], &text[end - kMostDigits], '0');
  std::fill(&text[end - kMostDigits], &text[end], '9');
}

// An exponent near -2^31 overflows in the reader, which then reads far outside its table of powers.
// The number is zero either way, and the offsets stay as they were.
std::string WithSafeExponents(std::string text) {
  bool inString = false;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '\\')
      ++i;
    else if (text[i] == '"')
      inString = !inString;
    else if (!inString && (text[i] == 'e' || text[i] == 'E') && text[i + 1] == '-')
      CapDigits(text, i + 2);
  }
  return text;
}

// A partial mark is skipped as far as it goes.
void SkipByteOrderMark(rapidjson::MemoryStream& input) {
  for (const char byte : {'\xEF', '\xBB', '\xBF'})
    if (input.Peek() == byte) input.Take();
}

template <typename Writer>
std::optional<pvByteArray> Write(const rjnValue& value) {
  rapidjson::StringBuffer text;
  Writer writer(text);
  if (!value.Accept(writer)) return std::nullopt;
  return pvByteArray(std::string_view(text.GetString(), text.GetSize()));
}

}  // namespace

rjnValue rjnParse(const pvByteArray& text, rjnPool& pool) {
  const std::string safeText = WithSafeExponents(std::string(text.view()));
  rapidjson::MemoryStream input(safeText.data(), safeText.size());
  SkipByteOrderMark(input);

  rapidjson::ParseResult result;
  auto read = [&](Builder& builder) {
    Guard guard(builder);
    result = rapidjson::GenericReader<Utf8, rjnEncoding>().Parse(input, guard);
    if (guard.fault() != rapidjson::kParseErrorNone) result.Set(guard.fault(), result.Offset());
    return !result.IsError();
  };
  Builder document(&pool);
  document.Populate(read);

  if (result.IsError()) {
    const std::string offset = std::to_string(result.Offset());
    throw rjnException(pvMBString(ErrorText(result.Code())) + " Offset: " + offset.c_str());
  }
  rjnValue value;
  value.Swap(document);
  return value;
}

std::optional<pvByteArray> rjnWriteCompact(const rjnValue& value) {
  return Write<rapidjson::Writer<rapidjson::StringBuffer, rjnEncoding, Utf8>>(value);
}

std::optional<pvByteArray> rjnWritePretty(const rjnValue& value) {
  return Write<rapidjson::PrettyWriter<rapidjson::StringBuffer, rjnEncoding, Utf8>>(value);
}
