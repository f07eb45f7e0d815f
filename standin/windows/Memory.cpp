#include <windows.h>

#include <cstdlib>

namespace {

// Beyond the address space of any machine. Refused here, as a sanitizer would end the process.
constexpr SIZE_T kImpossibleSize = SIZE_T{1} << 56;

}  // namespace

HANDLE GetProcessHeap() {
  static char heap;
  return &heap;
}

LPVOID HeapAlloc(HANDLE heap, DWORD flags, SIZE_T size) {
  return HeapReAlloc(heap, flags, nullptr, size);
}

LPVOID HeapReAlloc(HANDLE, DWORD, LPVOID memory, SIZE_T size) {
  return size < kImpossibleSize ? std::realloc(memory, size == 0 ? 1 : size) : nullptr;
}

BOOL HeapFree(HANDLE, DWORD, LPVOID memory) {
  std::free(memory);
  return TRUE;
}

HANDLE LocalFree(HANDLE memory) {
  std::free(memory);
  return nullptr;
}
