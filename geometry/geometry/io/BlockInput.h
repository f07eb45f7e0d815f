#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "geometry/io/ExtensibleBinarySurfaceFormat.h"
#include "utility/io/BufferedInputStream.h"

namespace Vexal {

class XbsrfReaderError : public std::runtime_error {
 public:
  XbsrfReaderError() : std::runtime_error("bad xbsrf file") {}
};

namespace xbsrf {

inline void require(bool condition) {
  if (!condition) throw XbsrfReaderError();
}

// An input seen as blocks. Nothing can be read beyond the payload of the current block: trying
// throws, as does an input that ends within it.
class BlockInput {
 public:
  explicit BlockInput(InputStream* input) : stream_(input) {}

  // Starts the next block; nothing when the input ends before its first byte.
  std::optional<Tag> nextBlock();
  // Lifts the limit, for a block whose size field does not count.
  void ignoreSize() { remaining_ = UINT64_MAX; }
  uint64_t getRemaining() const { return remaining_; }
  void skipRest();

  template <class T>
  T read() {
    T value;
    readPayload(&value, sizeof value);
    return value;
  }

  // The value that makes up all that is left of the block.
  template <class T>
  T readLast() {
    require(remaining_ == sizeof(T));
    return read<T>();
  }

  uint32_t readCount(uint32_t minimum, uint32_t maximum) {
    const auto count = read<uint32_t>();
    require(count >= minimum && count <= maximum);
    return count;
  }

  // The count and the block's size are mere claims, so the array grows only by as much as has
  // really arrived.
  template <class Array>
  void readArray(Array& array, uint64_t count) {
    constexpr uint64_t kItemSize = sizeof(typename Array::value_type);
    require(count <= remaining_ / kItemSize);
    for (uint64_t done = 0; done < count;) {
      const uint64_t next =
          std::min(count, std::max<uint64_t>({2 * done, array.size(), kFirstStep / kItemSize}));
      if (array.size() < next) array.resize(next);
      readPayload(array.data() + done, (next - done) * kItemSize);
      done = next;
    }
    array.resize(count);
  }

 private:
  // The most that is taken on trust: enough for a block of the usual size in one piece.
  static constexpr uint64_t kFirstStep = 0x100000;

  void readPayload(void* buffer, uint64_t count);

  BufferedInputStream stream_;
  uint64_t remaining_ = 0;
};

}  // namespace xbsrf
}  // namespace Vexal
