#pragma once

#include "utility/SafePointer.h"
#include "utility/io/InputStream.h"

namespace Vexal {

// Passes everything on to another stream, which it does not own.
class FilterInputStream : public InputStream {
 public:
  explicit FilterInputStream(InputStream* stream) : stream_(stream) {}

  void close() override { stream_->close(); }
  bool isOpen() const override { return stream_->isOpen(); }
  uint64_t read(void* buffer, uint64_t count) override { return stream_->read(buffer, count); }
  bool canSeek() const override { return stream_->canSeek(); }
  uint64_t seek(int64_t offset, SeekOrigin origin) override {
    return stream_->seek(offset, origin);
  }
  uint64_t getSize() const override { return stream_->getSize(); }

 private:
  SafePointer<InputStream> stream_;
};

}  // namespace Vexal
