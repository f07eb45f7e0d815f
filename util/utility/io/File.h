#pragma once

#include <cstdint>
#include <string>

#include "utility/Handle.h"
#include "utility/io/SeekOrigin.h"

namespace Vexal {

// The file under a file stream. It reports statuses and throws nothing.
class File {
 public:
  enum class Access : uint32_t { Read = 1, Write = 2, ReadWrite = 3 };

  // Open flags; other bits are ignored. With neither of the first two the file must exist.
  static constexpr uint32_t kCreateAlways = 0x01;
  static constexpr uint32_t kOpenAlways = 0x02;
  static constexpr uint32_t kDeleteOnClose = 0x04;
  static constexpr uint32_t kShareDelete = 0x08;
  static constexpr uint32_t kShareRead = 0x10;
  static constexpr uint32_t kShareWrite = 0x20;

  Status open(const std::wstring& path, Access access, uint32_t flags);
  Status close() { return handle_.close(); }

  // Without a handle these answer 0.
  Transfer read(void* buffer, uint64_t count);
  uint64_t seek(int64_t offset, SeekOrigin origin);
  uint64_t getSize() const;

  const Handle& getHandle() const { return handle_; }

 private:
  Handle handle_;
};

}  // namespace Vexal
