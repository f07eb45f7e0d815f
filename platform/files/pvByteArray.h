#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

// An immutable byte buffer that its copies share: the content of a file, a JSON text.
class pvByteArray {
 public:
  pvByteArray() = default;
  pvByteArray(const unsigned char* bytes, uint64_t size);
  explicit pvByteArray(std::string_view text);
  // Takes the array over without copying it.
  static pvByteArray adopt(std::unique_ptr<unsigned char[]>&& bytes, uint64_t size);

  pvByteArray(const pvByteArray&) = default;
  pvByteArray& operator=(const pvByteArray&) = default;

  const unsigned char* data() const { return bytes_.get(); }
  uint64_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::string_view view() const { return {reinterpret_cast<const char*>(data()), size_}; }

  pvByteArray operator+(const pvByteArray& other) const;

 private:
  std::shared_ptr<const unsigned char[]> bytes_;
  uint64_t size_ = 0;
};
