#include "utility/io/OutputStream.h"

#include "utility/Exception.h"

namespace Vexal {

void OutputStream::close() { raise(IOException(L"Stream cannot be closed.")); }

uint64_t OutputStream::seek(int64_t, SeekOrigin) {
  raise(IOException(L"Seek not supported by stream."));
}

uint64_t OutputStream::write(const void*, uint64_t) {
  raise(IOException(L"Write to stream is not supported."));
}

}  // namespace Vexal
