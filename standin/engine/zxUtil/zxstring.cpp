/*
 * Converts text between UTF-8, UTF-16 and UTF-32 one code point at a time. The two TakeCode
 * overloads each remove one character from the front of a view, EncodeUTF8 writes the codes as
 * UTF-8, and ToWide writes them as wide characters. The view constructors send even narrow text
 * through this decoding, so the stored string is well-formed UTF-8.
 */
#include <zxUtil/zxstring.h>

#include <ostream>

namespace misc {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateMask = 0x3FF;
constexpr char32_t kFirstSupplementary = 0x10000;

// By the number of continuation bytes: the lead byte's mark, and the first code that needs them.
constexpr unsigned char kLeadMark[] = {0x00, 0xC0, 0xE0, 0xF0};
constexpr char32_t kFirstCode[] = {0, 0x80, 0x800, kFirstSupplementary};

bool IsIn(char32_t surrogates, char32_t unit) { return (unit & ~kSurrogateMask) == surrogates; }

char32_t ValidOrReplacement(char32_t code) {
  const bool valid =
      code <= 0x10FFFF && !IsIn(kHighSurrogates, code) && !IsIn(kLowSurrogates, code);
  return valid ? code : kReplacement;
}

// Removes the first character from a text that is not empty.
char32_t TakeCode(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // A continuation byte without a lead byte; it alone is replaced.
  if (lead < kLeadMark[1]) return kReplacement;

  const int continuations = lead < kLeadMark[2] ? 1 : lead < kLeadMark[3] ? 2 : 3;
  char32_t code = lead - kLeadMark[continuations];
  for (int i = 0; i < continuations; ++i) {
    // The byte that breaks the sequence is left in the text and starts the next character: C3 41
    // gives U+FFFD and then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Rejects encodings longer than needed: C0 80 decodes to 0, which is below 0x80. Lead bytes from
  // F8 up give codes above 0x10FFFF and are replaced too.
  return code < kFirstCode[continuations] ? kReplacement : ValidOrReplacement(code);
}

template <class Unit>
char32_t TakeCode(std::basic_string_view<Unit>& text) {
  const auto unit = static_cast<char32_t>(text.front());
  text.remove_prefix(1);
  const char32_t next = text.empty() ? 0 : static_cast<char32_t>(text.front());
  // Only a high surrogate followed by a low one makes a pair. A lone surrogate is replaced, and
  // the unit after it stays for the next call.
  if (!IsIn(kHighSurrogates, unit) || !IsIn(kLowSurrogates, next)) return ValidOrReplacement(unit);
  text.remove_prefix(1);
  // For D83D DE00 this is 0x10000 + (0x3D << 10 | 0x200), which is U+1F600.
  return kFirstSupplementary + ((unit & kSurrogateMask) << 10 | (next & kSurrogateMask));
}

template <class Unit>
std::string EncodeUTF8(std::basic_string_view<Unit> text) {
  std::string utf8;
  while (!text.empty()) {
    const char32_t code = TakeCode(text);
    // Finds the shortest form. U+20AC lies between 0x800 and 0x10000, so it takes two continuation
    // bytes and becomes E2 82 AC. The 0 in kFirstCode ends the loop for every code.
    int continuations = 3;
    while (code < kFirstCode[continuations]) --continuations;
    utf8 += static_cast<char>(kLeadMark[continuations] | code >> 6 * continuations);
    while (continuations-- > 0)
      utf8 += static_cast<char>(0x80 | (code >> 6 * continuations & 0x3F));
  }
  return utf8;
}

}  // namespace

zxstring::zxstring(std::string_view text) : utf8_(EncodeUTF8(text)) {}
zxstring::zxstring(std::wstring_view text) : utf8_(EncodeUTF8(text)) {}
zxstring::zxstring(std::u16string_view text) : utf8_(EncodeUTF8(text)) {}

std::wstring zxstring::ToWide(std::string_view text) {
  std::wstring wide;
  while (!text.empty()) {
    const char32_t code = TakeCode(text);
    // Where wchar_t has two bytes, as on Windows, a code from 0x10000 up needs a surrogate pair;
    // elsewhere one unit holds it.
    if (sizeof(wchar_t) == sizeof(char16_t) && code >= kFirstSupplementary) {
      wide += static_cast<wchar_t>(kHighSurrogates | (code - kFirstSupplementary) >> 10);
      wide += static_cast<wchar_t>(kLowSurrogates | (code & kSurrogateMask));
    } else {
      wide += static_cast<wchar_t>(code);
    }
  }
  return wide;
}

zxstring& zxstring::operator+=(const zxstring& tail) {
  utf8_ += tail.utf8_;
  return *this;
}

std::ostream& operator<<(std::ostream& stream, const zxstring& text) {
  return stream << text.ToUTF8();
}

}  // namespace misc
