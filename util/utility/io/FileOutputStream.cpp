#include "utility/io/FileOutputStream.h"

#include "utility/Exception.h"
#include "utility/Format.h"

namespace Vexal {

FileOutputStream::FileOutputStream(const std::wstring& path, uint32_t flags) {
  const Status status = file_.open(path, File::Access::Write, flags);
  if (!status.isOk())
    raise(IOException(Format(L"Unable to open the file '%1'.", path), status.getCode()));
  handle_ = file_.getHandle();
}

void FileOutputStream::close() {
  handle_ = {};
  file_.close();
}

}  // namespace Vexal
