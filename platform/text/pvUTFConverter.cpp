/*
 * Decodes one code point at a time and encodes it for the destination, with the overloads of
 * decode() and Encode() chosen by unit type. convert() drives the loop and sets ok at its start,
 * so ok tells about the latest conversion. Bad input does not stop the loop, since reject()
 * supplies a '?' instead. A call with a null destination gives the size for a second one that
 * writes.
 */
#include "text/pvUTFConverter.h"

#include <algorithm>
#include <bit>

namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;
constexpr char32_t kFirstPair = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// By the number of continuation bytes of a UTF-8 sequence.
constexpr int kMostContinuations = 3;
// Also the test for overlong forms: a sequence with two continuations must give at least 0x800.
constexpr char32_t kSmallestValue[] = {0, 0x80, 0x800, 0x10000};
constexpr char32_t kLeadMark[] = {0, 0xC0, 0xE0, 0xF0};
constexpr char32_t kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};

constexpr int kMostUnits = 4;

bool IsHighSurrogate(char32_t unit) { return (unit & ~kSurrogateBits) == kHighSurrogates; }
bool IsLowSurrogate(char32_t unit) { return (unit & ~kSurrogateBits) == kLowSurrogates; }
bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

bool IsScalarValue(char32_t value) {
  return value <= kLastCodePoint && !IsHighSurrogate(value) && !IsLowSurrogate(value);
}

// Each returns the number of units that it wrote.
uint64_t Encode(char32_t codePoint, char32_t* units) {
  units[0] = codePoint;
  return 1;
}

uint64_t Encode(char32_t codePoint, wchar_t* units) {
  if (codePoint < kFirstPair) {
    units[0] = static_cast<wchar_t>(codePoint);
    return 1;
  }
  // U+1F600 leaves 0xF600: the high ten bits, 0x3D, give 0xD83D and the low ten, 0x200, give
  // 0xDE00.
  const char32_t offset = codePoint - kFirstPair;
  units[0] = static_cast<wchar_t>(kHighSurrogates | (offset >> 10 & kSurrogateBits));
  units[1] = static_cast<wchar_t>(kLowSurrogates | (offset & kSurrogateBits));
  return 2;
}

uint64_t Encode(char32_t codePoint, char* units) {
  int continuations = kMostContinuations;
  while (codePoint < kSmallestValue[continuations]) --continuations;
  // Fills from the back, six bits at a time: U+20AC gives 0xAC, then 0x82, and the remaining 2
  // goes into the lead byte 0xE2.
  for (int i = continuations; i > 0; --i, codePoint >>= 6)
    units[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
  units[0] = static_cast<char>(kLeadMark[continuations] | (codePoint & kLeadBits[continuations]));
  return continuations + 1;
}

}  // namespace

char32_t pvUTFConverter::reject() {
  ok_ = false;
  return U'?';
}

char32_t pvUTFConverter::decode_utf8(const char*& position, const char* end) {
  // Reads without a test, so the position must lie before the end.
  const auto lead = static_cast<unsigned char>(*position++);
  if (lead < 0x80) return lead;

  // The leading ones count the whole sequence: 0xE2 has three, hence two continuations. A stray
  // continuation byte gives 0, and 0xF8 gives 4.
  const int continuations = std::countl_one(lead) - 1;
  if (continuations == 0 || continuations > kMostContinuations) {
    // Swallows the continuation bytes that follow, so that the whole run becomes a single '?'.
    position = std::find_if_not(position, end, IsContinuation);
    return reject();
  }
  char32_t value = lead & kLeadBits[continuations];
  for (int i = 0; i < continuations; ++i) {
    // The offending byte is left for the next call: 0xE2 0x41 becomes '?' and 'A'.
    if (position == end || !IsContinuation(*position)) return reject();
    value = value << 6 | (*position++ & 0x3F);
  }
  return value >= kSmallestValue[continuations] && IsScalarValue(value) ? value : reject();
}

char32_t pvUTFConverter::decode_utf16(const wchar_t*& position, const wchar_t* end) {
  const char32_t unit = *position++;
  if (IsScalarValue(unit)) return unit;

  if (IsHighSurrogate(unit) && position != end && IsLowSurrogate(*position))
    return kFirstPair + ((unit & kSurrogateBits) << 10 | (*position++ & kSurrogateBits));
  // A run of low surrogates becomes one '?', while an unpaired high one takes only itself.
  if (IsLowSurrogate(unit)) position = std::find_if_not(position, end, IsLowSurrogate);
  return reject();
}

template <typename From, typename To>
uint64_t pvUTFConverter::convert(const From* source, uint64_t count, To* out, uint64_t capacity) {
  ok_ = true;
  const bool countOnly = out == nullptr || capacity == 0;
  if (countOnly) capacity = UINT64_MAX;

  uint64_t written = 0;
  bool terminated = false;
  const From* const end = source + count;
  while (source != end && written < capacity) {
    const char32_t codePoint = decode(source, end);
    To units[kMostUnits] = {};
    uint64_t length = Encode(codePoint, units);
    // A code point too long for the rest becomes '?', which takes one unit and so still fits.
    if (length > capacity - written) length = Encode(reject(), units);
    if (!countOnly) std::copy_n(units, length, out + written);
    written += length;
    terminated = codePoint == 0;
  }
  if (source != end) ok_ = false;

  // A zero that ends the source serves as the terminator. A full destination gets none: "abc" with
  // a capacity of 3 returns 3.
  if (terminated || written == capacity) return written;
  if (!countOnly) out[written] = 0;
  return written + 1;
}

uint64_t pvUTFConverter::utf8_to_utf32(const char* source, uint64_t count, char32_t* out,
                                       uint64_t capacity) {
  return convert(source, count, out, capacity);
}

uint64_t pvUTFConverter::utf16_to_utf32(const wchar_t* source, uint64_t count, char32_t* out,
                                        uint64_t capacity) {
  return convert(source, count, out, capacity);
}

uint64_t pvUTFConverter::utf32_to_utf8(const char32_t* source, uint64_t count, char* out,
                                       uint64_t capacity) {
  return convert(source, count, out, capacity);
}

uint64_t pvUTFConverter::utf32_to_utf16(const char32_t* source, uint64_t count, wchar_t* out,
                                        uint64_t capacity) {
  return convert(source, count, out, capacity);
}
