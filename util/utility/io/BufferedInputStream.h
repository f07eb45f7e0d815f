#pragma once

#include "utility/MemoryManager.h"
#include "utility/io/FilterInputStream.h"

namespace Vexal {

// Serves small reads from a 64 KiB ring and lets large ones bypass it. A request that is served in
// full never reads ahead; one that needs bytes after the end throws `EndOfStreamException`.
class BufferedInputStream : public FilterInputStream {
 public:
  explicit BufferedInputStream(InputStream* stream) : FilterInputStream(stream) {}

  uint64_t read(void* buffer, uint64_t count) override;
  uint8_t readByte();
  void skip(uint64_t count) override;
  // Empties the ring. `Current` counts from the next byte that `read` would have delivered.
  uint64_t seek(int64_t offset, SeekOrigin origin) override;

  uint64_t getBytesAvailable() const { return available_; }
  uint64_t getBufferSize() const { return kBufferSize; }
  bool isEmpty() const { return available_ == 0; }
  uint64_t getMaximumContinuousBytesToRead() const;
  uint64_t getMaximumContinuousBytesToWrite() const;

 private:
  static constexpr uint64_t kBufferSize = 0x10000;

  uint64_t getWritePosition() const { return (read_ + available_) % kBufferSize; }
  uint64_t readSome(uint8_t* buffer, uint64_t count);
  uint64_t copyOut(uint8_t* buffer, uint64_t count);
  void consume(uint64_t count);
  void clear();
  void refill();

  HeapBuffer<uint8_t> buffer_{kBufferSize};
  uint64_t read_ = 0;
  uint64_t available_ = 0;
};

}  // namespace Vexal
