#pragma once

#include <cstdint>
#include <map>

#include "utility/Assert.h"
#include "utility/concurrency/SpinLock.h"

namespace Vexal {

// The process-wide register of handles. The kernel enters none.
class HandleManager {
 public:
  HandleManager() {
    if (!spinLock_.create()) VEXAL_CHECK(false, "spinLock.create()");
  }
  // Waits for whoever is still inside.
  ~HandleManager() { const SpinLock::Guard guard(spinLock_); }

 private:
  std::map<void*, uint32_t> entries_;
  SpinLock spinLock_{false};
};

}  // namespace Vexal
