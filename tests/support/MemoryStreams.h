#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "utility/io/InputStream.h"
#include "utility/io/OutputStream.h"

namespace support {

// Delivers a string, and no bytes at its end.
struct MemoryInput : Vexal::InputStream {
  explicit MemoryInput(std::string content) : bytes(std::move(content)) {}

  void close() override {}
  bool isOpen() const override { return true; }
  uint64_t read(void* buffer, uint64_t count) override {
    requests.push_back(count);
    count = bytes.copy(static_cast<char*>(buffer), std::min(count, mostPerRead), position);
    position += count;
    return count;
  }

  std::string bytes;
  size_t position = 0;
  uint64_t mostPerRead = UINT64_MAX;
  std::vector<uint64_t> requests;
};

// Takes bytes until it is full, and then writes short.
struct MemoryOutput : Vexal::OutputStream {
  uint64_t write(const void* buffer, uint64_t count) override {
    count = std::min(count, capacity - bytes.size());
    bytes.append(static_cast<const char*>(buffer), count);
    return count;
  }

  std::string bytes;
  uint64_t capacity = UINT64_MAX;
};

}  // namespace support
