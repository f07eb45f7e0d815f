/*
 * Stores text as a shared, zero-terminated UTF-32 buffer and converts at the edges. The narrow and
 * wide constructors go through decode(), which measures, allocates and fills, or calls fail() to
 * put an error text in place. Searches and joins work on views, and a buffer is written only while
 * its string is being made. The UTF-8 and UTF-16 forms are cached per object, and assignment drops
 * them by swapping with a fresh copy.
 */
#include "text/pvString.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "text/pvUTFConverter.h"

namespace {

// fail() decodes these as UTF-8 itself, so they must be well formed; a bad one would make it call
// itself without end.
constexpr char kBadUtf8[] = "Failed to construct string from UTF8 string.";
constexpr char kBadUtf16[] = "Failed to construct string from UTF16 string.";
constexpr char kBadAscii[] = "Error: this string contains unsafe/non-ASCII characters.";

constexpr auto kNotFound = std::u32string_view::npos;

bool IsSafeAscii(std::string_view text) {
  // With a signed char, bytes from 0x80 up would be negative and pass the test.
  return std::ranges::all_of(text, [](unsigned char byte) { return byte < '{'; });
}

template <typename Unit, typename Conversion>
const Unit* Cached(std::unique_ptr<Unit[]>& cache, const pvString& text, Conversion conversion) {
  if (!cache && !text.is_null()) {
    pvUTFConverter converter;
    // The size counts the terminator: "abc" needs 4 units, and the empty text 1. A string without
    // buffer skips this and yields null.
    const uint64_t size = (converter.*conversion)(text.data(), text.length(), nullptr, 0);
    cache = std::make_unique<Unit[]>(size);
    (converter.*conversion)(text.data(), text.length(), cache.get(), size);
  }
  return cache.get();
}

}  // namespace

char32_t* pvString::allocate(uint64_t length) {
  auto buffer = std::make_shared<char32_t[]>(length + 1);
  char32_t* const units = buffer.get();
  buffer_ = std::move(buffer);
  length_ = length;
  return units;
}

template <typename Unit, typename Conversion>
void pvString::decode(const Unit* text, Conversion conversion, const char* errorText) {
  if (!text) return;
  const uint64_t count = std::char_traits<Unit>::length(text);
  pvUTFConverter converter;
  // A first pass without destination finds bad input before anything is allocated. The size
  // includes the terminator, which allocate() adds again, hence size - 1.
  const uint64_t size = (converter.*conversion)(text, count, nullptr, 0);
  if (converter.ok())
    (converter.*conversion)(text, count, allocate(size - 1), size);
  else
    fail(errorText);
}

void pvString::fail(const char* errorText) {
  *this = errorText;
  // Set last, because the assignment above resets the status to Valid.
  status_ = pvTextStatus::Failed;
}

// Made in place, since a copy would not keep the status.
pvString pvString::failure(const char* errorText) { return {Failed{}, errorText}; }

pvString::pvString(const wchar_t* text) {
  decode(text, &pvUTFConverter::utf16_to_utf32, kBadUtf16);
}

pvString::pvString(const char* text) { decode(text, &pvUTFConverter::utf8_to_utf32, kBadUtf8); }

pvString::pvString(const wchar_t* text, pvTextStatus& status) : pvString(text) { status = status_; }

pvString::pvString(Utf16, const wchar_t* text, pvTextStatus& status) : pvString(text, status) {}

pvString::pvString(Utf8, const char* text, pvTextStatus& status) : pvString(text) {
  status = status_;
}

pvString::pvString(Ascii, const char* text, pvTextStatus& status) : pvString(text) {
  // Any text that failed as UTF-8 holds a byte from 0x80 up, so this error replaces the UTF-8 one.
  if (text && !IsSafeAscii(text)) fail(kBadAscii);
  status = status_;
}

pvString::pvString(Utf32, const char32_t* text, pvTextStatus& status) {
  if (text) *this = pvString(std::u32string_view(text));
  status = status_;
}

pvString::pvString(std::u32string_view text) {
  text = text.substr(0, text.find(U'\0'));
  std::ranges::copy(text, allocate(text.size()));
}

pvString::pvString(const pvString& other) noexcept
    : buffer_(other.buffer_), length_(other.length_) {}

pvString& pvString::operator=(const pvString& other) noexcept {
  pvString(other).swap(*this);
  return *this;
}

void pvString::swap(pvString& other) noexcept {
  std::swap(buffer_, other.buffer_);
  std::swap(length_, other.length_);
  std::swap(status_, other.status_);
  std::swap(utf8_, other.utf8_);
  std::swap(utf16_, other.utf16_);
}

const char* pvString::utf8() const { return Cached(utf8_, *this, &pvUTFConverter::utf32_to_utf8); }

const wchar_t* pvString::utf16() const {
  return Cached(utf16_, *this, &pvUTFConverter::utf32_to_utf16);
}

// These two go through a copy, so that they leave a string shared between threads untouched.
std::string pvString::to_utf8() const { return is_null() ? "" : pvString(*this).utf8(); }

std::wstring pvString::to_utf16() const { return is_null() ? L"" : pvString(*this).utf16(); }

bool pvString::starts_with(const pvString& prefix) const {
  return view().starts_with(prefix.view());
}

bool pvString::ends_with(const pvString& suffix) const { return view().ends_with(suffix.view()); }

bool pvString::matches_at(const pvString& needle, uint64_t index) const {
  // substr would throw for a start beyond the end. Clamped, such an index leaves an empty view,
  // which only an empty needle matches.
  return view().substr(std::min(index, length_)).starts_with(needle.view());
}

pvString::iterator pvString::find(const pvString& needle) const {
  const auto index = view().find(needle.view());
  return index == kNotFound ? end() : iterator(index, data());
}

pvString::iterator pvString::rfind(const pvString& needle) const {
  // The view would find an empty needle at length(), which equals end() and would read as not
  // found.
  if (needle.empty()) return begin();
  const auto index = view().rfind(needle.view());
  return index == kNotFound ? end() : iterator(index, data());
}

pvString pvString::substr(iterator first, iterator last) const {
  // A first position past the end gives an empty text. The result has a buffer even when this
  // string has none.
  return pvString(view().substr(std::min(first.index(), length_), last.index() - first.index()));
}

pvString pvString::replace_all(const pvString& from, const pvString& to) const {
  std::u32string result;
  std::u32string_view rest = view();
  // The inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba". An empty
  // needle would match forever, so it changes nothing.
  while (!from.empty()) {
    const auto index = rest.find(from.view());
    if (index == kNotFound) break;
    result.append(rest.substr(0, index)).append(to.view());
    rest.remove_prefix(index + from.length());
  }
  return pvString(result.append(rest));
}

// The sum is complete before the assignment, so a string can be appended to itself.
pvString& pvString::operator+=(const pvString& other) { return *this = *this + other; }

pvString operator+(const pvString& left, const pvString& right) {
  pvString sum;
  char32_t* const units = sum.allocate(left.length() + right.length());
  std::ranges::copy(left.view(), units);
  std::ranges::copy(right.view(), units + left.length());
  return sum;
}

bool operator==(const pvString& left, const pvString& right) {
  // Without the first test a string without buffer would equal the empty text.
  return left.is_null() == right.is_null() && left.view() == right.view();
}

std::ostream& operator<<(std::ostream& stream, const pvString& text) {
  return stream << text.to_utf8();
}
