#pragma once

#include <cstdint>

#include "utility/io/SeekOrigin.h"

namespace Vexal {

// A sink of bytes. Every failure, and whatever a stream cannot do, is an `IOException`.
class OutputStream {
 public:
  virtual ~OutputStream() = default;

  virtual void close();
  virtual bool isOpen() const { return false; }
  virtual bool canSeek() const { return false; }
  // Returns the new position.
  virtual uint64_t seek(int64_t offset, SeekOrigin origin);
  virtual void flush() {}
  // Returns the bytes written, which may be fewer than given.
  virtual uint64_t write(const void* buffer, uint64_t count);
};

}  // namespace Vexal
