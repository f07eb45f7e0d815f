#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace Vexal {

// A mutex that knows its owner. Locking it twice on one thread throws `std::system_error`.
class Mutex {
 public:
  using Guard = std::lock_guard<Mutex>;

  explicit Mutex(bool created = true) : created_(created) {}
  ~Mutex();

  bool create() { return created_ = true; }
  bool isCreated() const { return created_; }

  void lock();
  void unlock();

 private:
  bool created_;
  std::mutex mutex_;
  std::atomic<uint32_t> ownerThread_ = 0;
  std::atomic<bool> locked_ = false;
};

}  // namespace Vexal
