#include "utility/io/BufferedInputStream.h"

#include <algorithm>

#include "utility/Assert.h"
#include "utility/Exception.h"

// The ring is only ever refilled when it is empty, from its start, so its bytes never wrap.

namespace Vexal {

uint64_t BufferedInputStream::read(void* buffer, uint64_t count) {
  auto* bytes = static_cast<uint8_t*>(buffer);
  uint64_t total = copyOut(bytes, count);
  if (total == count) return total;

  clear();
  if (const uint64_t direct = (count - total) / kBufferSize * kBufferSize; direct > 0) {
    const uint64_t delivered = readSome(bytes + total, direct);
    total += delivered;
    if (delivered < direct || total == count) return total;
  }
  refill();
  return total + copyOut(bytes + total, count - total);
}

uint8_t BufferedInputStream::readByte() {
  uint8_t byte = 0;
  read(&byte, 1);
  return byte;
}

void BufferedInputStream::skip(uint64_t count) {
  while (count > available_) {
    count -= available_;
    refill();
  }
  consume(count);
}

uint64_t BufferedInputStream::seek(int64_t offset, SeekOrigin origin) {
  // An unknown origin moves nothing, so what the ring holds is still what comes next.
  if (origin > SeekOrigin::End) return FilterInputStream::seek(offset, origin);
  if (origin == SeekOrigin::Current) offset = static_cast<int64_t>(offset - available_);
  const uint64_t position = FilterInputStream::seek(offset, origin);
  clear();
  return position;
}

uint64_t BufferedInputStream::getMaximumContinuousBytesToRead() const {
  const uint64_t write = getWritePosition();
  return (read_ < write ? write : kBufferSize) - read_;
}

uint64_t BufferedInputStream::getMaximumContinuousBytesToWrite() const {
  const uint64_t write = getWritePosition();
  return (write < read_ ? read_ : kBufferSize) - write;
}

uint64_t BufferedInputStream::readSome(uint8_t* buffer, uint64_t count) {
  const uint64_t delivered = FilterInputStream::read(buffer, count);
  if (delivered == 0) raise(EndOfStreamException());
  return delivered;
}

uint64_t BufferedInputStream::copyOut(uint8_t* buffer, uint64_t count) {
  count = std::min(count, available_);
  std::copy_n(buffer_.data() + read_, count, buffer);
  consume(count);
  return count;
}

void BufferedInputStream::consume(uint64_t count) {
  VEXAL_STREAM_CHECK(count <= available_, "count <= available_");
  read_ = (read_ + count) % kBufferSize;
  available_ -= count;
}

void BufferedInputStream::clear() { read_ = available_ = 0; }

void BufferedInputStream::refill() {
  clear();
  available_ = readSome(buffer_.data(), kBufferSize);
}

}  // namespace Vexal
