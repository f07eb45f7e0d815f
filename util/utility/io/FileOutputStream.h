#pragma once

#include <string>

#include "utility/io/File.h"
#include "utility/io/HandleStreams.h"

namespace Vexal {

// Writes a file.
class FileOutputStream : public HandleOutputStream {
 public:
  // A stream that is not open.
  FileOutputStream() = default;
  // Takes the open flags of `File`; throws `IOException` with the path and the system's status.
  FileOutputStream(const std::wstring& path, uint32_t flags);

  // Does not flush.
  void close() override;
  bool canSeek() const override { return true; }
  uint64_t seek(int64_t offset, SeekOrigin origin) override { return file_.seek(offset, origin); }

 private:
  File file_;
};

}  // namespace Vexal
