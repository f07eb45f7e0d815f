#include "utility/io/InputStream.h"

#include <algorithm>

#include "utility/Exception.h"

namespace Vexal {

void InputStream::skip(uint64_t count) {
  char scratch[1024];
  while (count > 0) {
    const uint64_t delivered = read(scratch, std::min<uint64_t>(count, sizeof scratch));
    if (delivered == 0) raise(IOException(L"Stream cannot be skipped."));
    count -= delivered;
  }
}

uint64_t InputStream::seek(int64_t, SeekOrigin) {
  raise(IOException(L"Seek not support for stream."));
}

}  // namespace Vexal
