#include <map>
#include <mutex>

#include "Posix.h"

namespace {

// Values are never used twice, so a stale handle fails instead of reaching another object.
struct HandleTable {
  std::mutex mutex;
  uintptr_t lastValue = 0;
  std::map<HANDLE, std::shared_ptr<posix::Object>> objects;
};

// Never destroyed, because static objects close their handles while the process ends.
HandleTable& Table() {
  static union Immortal {
    Immortal() : table() {}
    ~Immortal() {}
    HandleTable table;
  } immortal;
  return immortal.table;
}

}  // namespace

HANDLE posix::NewHandle(std::shared_ptr<Object> object) {
  HandleTable& table = Table();
  const std::lock_guard lock(table.mutex);
  const auto handle = reinterpret_cast<HANDLE>(++table.lastValue);
  table.objects.emplace(handle, std::move(object));
  return handle;
}

std::shared_ptr<posix::Object> posix::FindObject(HANDLE handle) {
  HandleTable& table = Table();
  const std::lock_guard lock(table.mutex);
  const auto found = table.objects.find(handle);
  return found == table.objects.end() ? nullptr : found->second;
}

BOOL CloseHandle(HANDLE handle) {
  HandleTable& table = Table();
  const std::lock_guard lock(table.mutex);
  return table.objects.erase(handle) ? TRUE : posix::Fail(ERROR_INVALID_HANDLE);
}

BOOL DuplicateHandle(HANDLE, HANDLE source, HANDLE, HANDLE* duplicate, DWORD, BOOL, DWORD) {
  const auto object = posix::Find<posix::Object>(source);
  if (!object) return FALSE;
  *duplicate = posix::NewHandle(object);
  return TRUE;
}
