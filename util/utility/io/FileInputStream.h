#pragma once

#include <string>

#include "utility/io/File.h"
#include "utility/io/HandleStreams.h"

namespace Vexal {

// Reads a file. It never delivers 0 bytes: the end is an `EndOfStreamException`.
class FileInputStream : public HandleInputStream {
 public:
  // Takes the open flags of `File`; throws `IOException` with the system's status.
  FileInputStream(const std::wstring& path, uint32_t flags);

  void close() override;
  uint64_t read(void* buffer, uint64_t count) override;
  bool canSeek() const override { return true; }
  uint64_t seek(int64_t offset, SeekOrigin origin) override { return file_.seek(offset, origin); }
  uint64_t getSize() const override { return file_.getSize(); }

 private:
  File file_;
};

}  // namespace Vexal
