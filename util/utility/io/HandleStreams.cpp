#include "utility/io/HandleStreams.h"

#include "system/pvWindows.h"
#include "utility/Exception.h"

namespace Vexal {
namespace {

void raiseOnFailure(Status status) {
  const uint32_t code = status.getCode();
  if (code == ERROR_HANDLE_EOF || code == ERROR_BROKEN_PIPE) raise(EndOfStreamException());
  if (!status.isOk()) raise(IOException(code));
}

uint64_t bytesOf(Transfer transfer) {
  raiseOnFailure(transfer.status);
  return transfer.bytes;
}

}  // namespace

uint64_t HandleInputStream::read(void* buffer, uint64_t count) {
  return bytesOf(handle_.read(buffer, count));
}

void HandleOutputStream::close() {
  flush();
  handle_.close();
}

void HandleOutputStream::flush() { raiseOnFailure(handle_.flush()); }

uint64_t HandleOutputStream::write(const void* buffer, uint64_t count) {
  return bytesOf(handle_.write(buffer, count));
}

}  // namespace Vexal
