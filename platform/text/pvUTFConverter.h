#pragma once

#include <cstdint>

// Converts between UTF-8, UTF-16 and UTF-32. An ill-formed sequence, or a code point that does
// not fit into the destination, becomes '?' and clears `ok`.
class pvUTFConverter {
 public:
  bool ok() const { return ok_; }

  // Decode one code point and move `position` past it.
  char32_t decode_utf8(const char*& position, const char* end);
  char32_t decode_utf16(const wchar_t*& position, const wchar_t* end);

  // Return the units written, the terminator included. Without a destination they return the
  // units that the whole text needs.
  uint64_t utf8_to_utf32(const char* source, uint64_t count, char32_t* out, uint64_t capacity);
  uint64_t utf16_to_utf32(const wchar_t* source, uint64_t count, char32_t* out, uint64_t capacity);
  uint64_t utf32_to_utf8(const char32_t* source, uint64_t count, char* out, uint64_t capacity);
  uint64_t utf32_to_utf16(const char32_t* source, uint64_t count, wchar_t* out, uint64_t capacity);

 private:
  char32_t decode(const char*& position, const char* end) { return decode_utf8(position, end); }
  char32_t decode(const wchar_t*& position, const wchar_t* end) {
    return decode_utf16(position, end);
  }
  static char32_t decode(const char32_t*& position, const char32_t*) { return *position++; }

  template <typename From, typename To>
  uint64_t convert(const From* source, uint64_t count, To* out, uint64_t capacity);
  char32_t reject();

  bool ok_ = true;
};
