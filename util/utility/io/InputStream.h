#pragma once

#include <cstdint>

#include "utility/io/SeekOrigin.h"

namespace Vexal {

// A source of bytes. Every failure is an `IOException`.
class InputStream {
 public:
  virtual ~InputStream() = default;

  virtual void close() = 0;
  virtual bool isOpen() const = 0;
  // May deliver fewer bytes than asked. At its end a stream delivers none, or throws
  // `EndOfStreamException`.
  virtual uint64_t read(void* buffer, uint64_t count) = 0;
  virtual bool unused3() { return false; }
  virtual void skip(uint64_t count);
  virtual bool canSeek() const { return false; }
  // Returns the new position.
  virtual uint64_t seek(int64_t offset, SeekOrigin origin);
  virtual uint64_t getSize() const { return 0; }
};

}  // namespace Vexal
