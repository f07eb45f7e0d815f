#pragma once

#include <memory>
#include <mutex>

namespace Vexal {

// A critical section, which its owner may enter again. Until it is created it locks nothing.
class SpinLock {
 public:
  using Guard = std::lock_guard<SpinLock>;

  explicit SpinLock(bool createNow = true);
  ~SpinLock();

  // False when it exists already, or there is no memory for it.
  bool create();
  void destroy();
  bool isValid() const { return section_ != nullptr; }

  void lock();
  void unlock();

 private:
  struct Section;

  std::unique_ptr<Section> section_;
};

}  // namespace Vexal
