/*
 * Keeps narrow texts that copies share until one of them changes. An object either views a fixed
 * text or owns a heap text, and an owner with a null count is the only one. Changes and joins go
 * through own(), which builds a private text; share() expects an object that has already let go of
 * its old one.
 */
#include "text/pvMBString.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <string>

struct pvMBString::SharedCount {
  std::atomic<uint32_t> holders = 1;
};

pvMBString::pvMBString(const char* text) {
  if (text) own(text);
}

pvMBString::pvMBString(Literal, const char* text)
    : data_(text), length_(text ? static_cast<uint32_t>(std::strlen(text)) : 0) {}

pvMBString::pvMBString(const pvMBString& other) { share(other); }

pvMBString& pvMBString::operator=(const pvMBString& other) {
  // Releasing first would free the text that a self-assignment still needs.
  if (this != &other) {
    release();
    share(other);
  }
  return *this;
}

pvMBString::~pvMBString() { release(); }

char& pvMBString::operator[](uint32_t index) {
  const bool soleOwner = owns_ && (!count_ || count_->holders == 1);
  // A viewed or shared text is copied first, so the cast reaches only this object's own heap
  // array.
  if (!soleOwner) own(view());
  return const_cast<char&>(data_[index]);
}

pvMBString& pvMBString::append(const pvMBString& other) {
  if (!data_ || (empty() && !other.empty()))
    *this = other;
  else if (!other.empty())
    own(view(), other.view());
  return *this;
}

pvMBString& pvMBString::append_unsigned(uint32_t number) {
  // 4294967295 is appended as "-1".
  return append(std::to_string(static_cast<int32_t>(number)).c_str());
}

pvMBString pvMBString::operator+(const pvMBString& other) const {
  pvMBString sum(*this);
  sum.append(other);
  return sum;
}

void pvMBString::share(const pvMBString& other) {
  if (other.owns_) {
    // The new count starts at 1 for the other string, and the increment makes it 2.
    if (!other.count_) other.count_ = new SharedCount;
    ++other.count_->holders;
  }
  data_ = other.data_;
  length_ = other.length_;
  owns_ = other.owns_;
  count_ = other.count_;
}

void pvMBString::release() {
  if (owns_ && (!count_ || --count_->holders == 0)) {
    delete count_;
    delete[] data_;
  }
  data_ = nullptr;
  length_ = 0;
  owns_ = false;
  count_ = nullptr;
}

// The pieces may lie in the old text, so that goes last.
void pvMBString::own(std::string_view head, std::string_view tail) {
  const std::size_t length = head.size() + tail.size();
  // Zeroed, so the extra unit ends the text.
  auto text = std::make_unique<char[]>(length + 1);
  std::ranges::copy(head, text.get());
  std::ranges::copy(tail, text.get() + head.size());
  release();
  data_ = text.release();
  length_ = static_cast<uint32_t>(length);
  owns_ = true;
}
