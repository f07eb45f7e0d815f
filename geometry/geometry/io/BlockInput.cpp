/*
 * Steps through an input block by block, keeping in remaining_ how much of the current payload is
 * still unread.
 */
#include "geometry/io/BlockInput.h"

#include <array>
#include <bit>

#include "utility/Exception.h"

namespace Vexal::xbsrf {

std::optional<Tag> BlockInput::nextBlock() {
  std::array<uint8_t, 8> bytes;
  try {
    // Only a missing first byte counts as the end; a header cut short after it throws.
    bytes[0] = stream_.readByte();
  } catch (const EndOfStreamException&) {
    return std::nullopt;
  }
  require(stream_.read(&bytes[1], 7) == 7);
  const auto [tag, size] = std::bit_cast<std::array<uint32_t, 2>>(bytes);
  remaining_ = size;
  return Tag{tag};
}

void BlockInput::skipRest() {
  stream_.skip(remaining_);
  remaining_ = 0;
}

void BlockInput::readPayload(void* buffer, uint64_t count) {
  require(count <= remaining_ && stream_.read(buffer, count) == count);
  remaining_ -= count;
}

}  // namespace Vexal::xbsrf
