#pragma once

#include <utility>

#include "utility/Handle.h"
#include "utility/io/InputStream.h"
#include "utility/io/OutputStream.h"

namespace Vexal {

// Reads from an operating-system handle. A file at its end delivers 0 bytes; a broken pipe throws
// `EndOfStreamException`.
class HandleInputStream : public InputStream {
 public:
  explicit HandleInputStream(Handle handle = {}) : handle_(std::move(handle)) {}

  void close() override { handle_.close(); }
  bool isOpen() const override { return handle_.isValid(); }
  uint64_t read(void* buffer, uint64_t count) override;

 protected:
  Handle handle_;
};

// Writes to an operating-system handle.
class HandleOutputStream : public OutputStream {
 public:
  explicit HandleOutputStream(Handle handle = {}) : handle_(std::move(handle)) {}

  // Flushes first, and stays open when that fails.
  void close() override;
  bool isOpen() const override { return handle_.isValid(); }
  void flush() override;
  uint64_t write(const void* buffer, uint64_t count) override;

 protected:
  Handle handle_;
};

}  // namespace Vexal
