#include "utility/io/FileInputStream.h"

#include "utility/Exception.h"

namespace Vexal {

FileInputStream::FileInputStream(const std::wstring& path, uint32_t flags) {
  const Status status = file_.open(path, File::Access::Read, flags);
  if (!status.isOk()) raise(IOException(status.getCode()));
  handle_ = file_.getHandle();
}

void FileInputStream::close() {
  handle_ = {};
  file_.close();
}

uint64_t FileInputStream::read(void* buffer, uint64_t count) {
  const auto [bytes, status] = file_.read(buffer, count);
  if (!status.isOk()) raise(IOException(status.getCode()));
  if (bytes == 0) raise(EndOfStreamException());
  return bytes;
}

}  // namespace Vexal
