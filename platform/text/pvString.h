#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

// The outcome of a text conversion.
enum class pvTextStatus : uint32_t { Valid = 0, Failed = 1 };

// The kernel's Unicode string: immutable UTF-32 text that all copies share.
//
// Construction never throws on bad input: the string then holds an error text and reports
// `Failed`. A string without buffer (`is_null`) means "no value" and differs from the empty text.
class pvString {
 public:
  // Tags that name the encoding of a constructor's input.
  struct Utf8 {};
  struct Utf16 {};
  struct Utf32 {};
  struct Ascii {};

  // A position in a string. The searches answer `end()` for "not found".
  class iterator {
   public:
    iterator(uint64_t index, const char32_t* buffer) : index_(index), buffer_(buffer) {}

    uint64_t index() const { return index_; }
    char32_t operator*() const { return buffer_[index_]; }

    iterator& operator++() { return *this += 1; }
    iterator& operator+=(int32_t count) {
      index_ += static_cast<uint64_t>(count);
      return *this;
    }
    iterator operator+(int32_t count) const { return iterator(*this) += count; }
    int64_t operator-(const iterator& other) const {
      return static_cast<int64_t>(index_ - other.index_);
    }

    bool operator==(const iterator&) const = default;
    std::weak_ordering operator<=>(const iterator& other) const { return index_ <=> other.index_; }

   private:
    uint64_t index_;
    const char32_t* buffer_;
  };

  pvString() = default;
  // For UTF-16 and UTF-8 literals and other texts known to be well formed. A null pointer gives no
  // buffer.
  pvString(const wchar_t* text);
  pvString(const char* text);

  pvString(const wchar_t* text, pvTextStatus& status);
  pvString(Utf16, const wchar_t* text, pvTextStatus& status);
  pvString(Utf8, const char* text, pvTextStatus& status);
  // Refuses every byte from '{' (0x7B) up.
  pvString(Ascii, const char* text, pvTextStatus& status);
  // The code points are taken unchecked.
  pvString(Utf32, const char32_t* text, pvTextStatus& status);
  explicit pvString(std::u32string_view text);
  // What a conversion that failed elsewhere gives: the error text, with the status `Failed`.
  static pvString failure(const char* errorText);

  // A copy carries the text but neither the status nor the cached forms.
  pvString(const pvString& other) noexcept;
  pvString& operator=(const pvString& other) noexcept;
  void swap(pvString& other) noexcept;

  bool is_null() const { return buffer_ == nullptr; }
  bool empty() const { return length_ == 0; }
  uint64_t length() const { return length_; }
  const char32_t* data() const { return buffer_.get(); }
  std::u32string_view view() const { return {data(), length_}; }
  pvTextStatus status() const { return status_; }

  // Null for a string without buffer. Built on first use, without a lock, and valid until this
  // object is assigned to or destroyed.
  const char* utf8() const;
  const wchar_t* utf16() const;

  // Copies in UTF-8 and UTF-16; empty for a string without buffer.
  std::string to_utf8() const;
  std::wstring to_utf16() const;

  iterator begin() const { return {0, data()}; }
  iterator end() const { return {length_, data()}; }

  bool starts_with(const pvString& prefix) const;
  bool ends_with(const pvString& suffix) const;
  bool matches_at(const pvString& needle, uint64_t index) const;
  // An empty needle is found at `begin()` by both searches.
  iterator find(const pvString& needle) const;
  iterator rfind(const pvString& needle) const;

  pvString substr(iterator first, iterator last) const;
  pvString substr_to(iterator last) const { return substr(begin(), last); }
  pvString substr_from(iterator first) const { return substr(first, end()); }
  // Replaces from left to right, without overlap.
  pvString replace_all(const pvString& from, const pvString& to) const;

  pvString& operator+=(const pvString& other);
  friend pvString operator+(const pvString& left, const pvString& right);
  friend bool operator==(const pvString& left, const pvString& right);
  friend std::ostream& operator<<(std::ostream& stream, const pvString& text);

 private:
  struct Failed {};
  pvString(Failed, const char* errorText) { fail(errorText); }

  // Gives the string a fresh, zeroed buffer for `length` code points and the terminator.
  char32_t* allocate(uint64_t length);
  template <typename Unit, typename Conversion>
  void decode(const Unit* text, Conversion conversion, const char* errorText);
  void fail(const char* errorText);

  std::shared_ptr<const char32_t[]> buffer_;
  uint64_t length_ = 0;
  pvTextStatus status_ = pvTextStatus::Valid;
  mutable std::unique_ptr<char[]> utf8_;
  mutable std::unique_ptr<wchar_t[]> utf16_;
};
