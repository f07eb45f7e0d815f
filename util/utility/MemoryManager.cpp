#include "utility/MemoryManager.h"

#include "system/pvWindows.h"
#include "utility/Assert.h"
#include "utility/Exception.h"

namespace Vexal {
namespace {

HANDLE processHeap() {
  static const HANDLE heap = GetProcessHeap();
  return heap;
}

void* checkAligned(void* result) {
  VEXAL_CHECK(reinterpret_cast<uintptr_t>(result) % 8 == 0, "isAligned(result, 8)");
  return result;
}

}  // namespace

void* MemoryManager::allocate(size_t size) {
  VEXAL_CHECK(size > 0, "size > 0");
  return checkAligned(HeapAlloc(processHeap(), 0, size));
}

void* MemoryManager::reallocate(void* memory, size_t size) {
  VEXAL_CHECK(memory, "memory");
  VEXAL_CHECK(size > 0, "size > 0");
  void* result = checkAligned(HeapReAlloc(processHeap(), 0, memory, size));
  VEXAL_CHECK(result, "result");
  return result;
}

bool MemoryManager::free(void* memory) {
  VEXAL_CHECK(memory, "memory");
  const bool freed = HeapFree(processHeap(), 0, memory);
  VEXAL_CHECK(freed, "HeapFree(processHeap, 0, memory)");
  return freed;
}

void* reallocateMemory(void* memory, size_t size) {
  if (size == 0) {
    if (memory) MemoryManager::free(memory);
    return nullptr;
  }
  void* result = memory ? MemoryManager::reallocate(memory, size) : MemoryManager::allocate(size);
  if (!result) raise(MemoryException(L"Failed to allocate memory."));
  return result;
}

}  // namespace Vexal
