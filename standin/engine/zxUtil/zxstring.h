/*
 * Keeps text as a single UTF-8 string and converts other encodings on the way in and out. Pointers
 * and standard strings convert implicitly, views only explicitly.
 */
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace misc {

// The engine's text. Narrow text is UTF-8, wide text UTF-16 or UTF-32; what does not decode
// becomes U+FFFD.
class zxstring {
 public:
  zxstring() = default;
  // The pointer must not be null, because the view is measured up to the terminating zero.
  zxstring(const char* text) : zxstring(std::string_view(text)) {}
  zxstring(const std::string& text) : zxstring(std::string_view(text)) {}
  zxstring(const wchar_t* text) : zxstring(std::wstring_view(text)) {}
  zxstring(const std::wstring& text) : zxstring(std::wstring_view(text)) {}
  explicit zxstring(std::string_view text);
  explicit zxstring(std::wstring_view text);
  explicit zxstring(std::u16string_view text);

  static zxstring FromUTF8(std::string_view text) { return zxstring(text); }
  static std::wstring ToWide(std::string_view text);

  std::string ToUTF8() const { return utf8_; }
  std::wstring ToWide() const { return ToWide(utf8_); }
  bool IsEmpty() const { return utf8_.empty(); }

  zxstring& operator+=(const zxstring& tail);
  // Compares the stored bytes: case matters, and composed and decomposed forms of a letter differ.
  friend bool operator==(const zxstring&, const zxstring&) = default;

 private:
  std::string utf8_;
};

std::ostream& operator<<(std::ostream& stream, const zxstring& text);

}  // namespace misc
