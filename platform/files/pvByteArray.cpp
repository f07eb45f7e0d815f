#include "files/pvByteArray.h"

#include <algorithm>
#include <utility>

pvByteArray::pvByteArray(const unsigned char* bytes, uint64_t size) : size_(size) {
  auto copy = std::make_unique_for_overwrite<unsigned char[]>(size);
  std::copy_n(bytes, size, copy.get());
  bytes_ = std::move(copy);
}

pvByteArray::pvByteArray(std::string_view text)
    : pvByteArray(reinterpret_cast<const unsigned char*>(text.data()), text.size()) {}

pvByteArray pvByteArray::adopt(std::unique_ptr<unsigned char[]>&& bytes, uint64_t size) {
  pvByteArray array;
  array.bytes_ = std::move(bytes);
  array.size_ = size;
  return array;
}

pvByteArray pvByteArray::operator+(const pvByteArray& other) const {
  auto sum = std::make_unique_for_overwrite<unsigned char[]>(size_ + other.size_);
  std::copy_n(data(), size_, sum.get());
  std::copy_n(other.data(), other.size_, sum.get() + size_);
  return adopt(std::move(sum), size_ + other.size_);
}
