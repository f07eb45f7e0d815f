#include "utility/io/File.h"

#include "system/pvWindows.h"

namespace Vexal {
namespace {

DWORD desiredAccess(File::Access access) {
  switch (access) {
    case File::Access::Read:
      return GENERIC_READ;
    case File::Access::Write:
      return GENERIC_WRITE;
    case File::Access::ReadWrite:
      return GENERIC_READ | GENERIC_WRITE;
  }
  return 0;
}

DWORD shareMode(uint32_t flags) {
  return (flags & File::kShareRead ? FILE_SHARE_READ : 0) |
         (flags & File::kShareWrite ? FILE_SHARE_WRITE : 0) |
         (flags & File::kShareDelete ? FILE_SHARE_DELETE : 0);
}

DWORD disposition(uint32_t flags) {
  if (flags & File::kCreateAlways) return CREATE_ALWAYS;
  return flags & File::kOpenAlways ? OPEN_ALWAYS : OPEN_EXISTING;
}

static_assert(DWORD(SeekOrigin::Begin) == FILE_BEGIN &&
              DWORD(SeekOrigin::Current) == FILE_CURRENT && DWORD(SeekOrigin::End) == FILE_END);

}  // namespace

Status File::open(const std::wstring& path, Access access, uint32_t flags) {
  if (handle_.isValid()) return Status(false);
  const HANDLE value = CreateFileW(path.c_str(), desiredAccess(access), shareMode(flags), nullptr,
                                   disposition(flags),
                                   flags & kDeleteOnClose ? FILE_FLAG_DELETE_ON_CLOSE : 0, nullptr);
  const Status status(value != INVALID_HANDLE_VALUE);
  if (value != INVALID_HANDLE_VALUE) handle_ = Handle(value);
  return status;
}

Transfer File::read(void* buffer, uint64_t count) {
  return handle_.isValid() ? handle_.read(buffer, count) : Transfer();
}

uint64_t File::seek(int64_t offset, SeekOrigin origin) {
  if (!handle_.isValid() || origin > SeekOrigin::End) return 0;
  auto high = static_cast<LONG>(offset >> 32);
  const DWORD low = SetFilePointer(handle_.getValue(), static_cast<LONG>(offset), &high,
                                   static_cast<DWORD>(origin));
  return static_cast<uint64_t>(high) << 32 | low;
}

uint64_t File::getSize() const {
  if (!handle_.isValid()) return 0;
  DWORD high = 0;
  const DWORD low = GetFileSize(handle_.getValue(), &high);
  return uint64_t{high} << 32 | low;
}

}  // namespace Vexal
