#pragma once

#include <cstdint>
#include <string_view>

// A narrow text in the process's multibyte encoding. Copies share the text, and a holder never
// changes what another one sees. A fixed text can be viewed without being copied.
class pvMBString {
 public:
  // Tags that say whether a constructor views its text or copies it.
  struct Literal {};
  struct Copy {};

  pvMBString() = default;
  // A null pointer gives a string without data.
  pvMBString(const char* text);
  pvMBString(Copy, const char* text) : pvMBString(text) {}
  pvMBString(Literal, const char* text);
  // A view of `text`, which must outlive the string and its copies.
  static pvMBString from_literal(const char* text) { return {Literal{}, text}; }

  pvMBString(const pvMBString& other);
  pvMBString& operator=(const pvMBString& other);
  ~pvMBString();

  // Null for a string without data.
  const char* data() const { return data_; }
  uint32_t length() const { return length_; }
  bool empty() const { return length_ == 0; }
  std::string_view view() const { return {data_, length_}; }

  char operator[](uint32_t index) const { return data_[index]; }
  // Makes the text this string's own first.
  char& operator[](uint32_t index);

  pvMBString& append(const pvMBString& other);
  // The number's bits are written as a signed decimal.
  pvMBString& append_unsigned(uint32_t number);
  pvMBString operator+(const pvMBString& other) const;

 private:
  struct SharedCount;

  void share(const pvMBString& other);
  void release();
  void own(std::string_view head, std::string_view tail = {});

  const char* data_ = nullptr;
  uint32_t length_ = 0;
  bool owns_ = false;
  // Allocated only when an owned text gets its second holder.
  mutable SharedCount* count_ = nullptr;
};
