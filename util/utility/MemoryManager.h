#pragma once

#include <cstddef>

namespace Vexal {

// The process heap. Failure is a null block, and leaves the old block as it was.
class MemoryManager {
 public:
  static void* allocate(size_t size);
  static void* reallocate(void* memory, size_t size);
  static bool free(void* memory);
};

// Allocates (null block), frees (size 0) or resizes; failure throws `MemoryException`.
void* reallocateMemory(void* memory, size_t size);

// Owns an uninitialised array of plain records on the process heap.
template <class T>
class HeapBuffer {
 public:
  explicit HeapBuffer(size_t size = 0) { resize(size); }
  ~HeapBuffer() { resize(0); }
  HeapBuffer(const HeapBuffer&) = delete;
  HeapBuffer& operator=(const HeapBuffer&) = delete;

  void resize(size_t size) {
    if (size == size_) return;
    data_ = static_cast<T*>(reallocateMemory(data_, size * sizeof(T)));
    size_ = size;
  }

  T* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  T* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace Vexal
