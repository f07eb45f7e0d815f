#include "utility/concurrency/Mutex.h"

#include <system_error>

#include "system/pvWindows.h"
#include "utility/Assert.h"

namespace Vexal {

Mutex::~Mutex() { VEXAL_CHECK(!locked_, "EXPECTS:!m_locked"); }

void Mutex::lock() {
  const uint32_t thread = GetCurrentThreadId();
  if (ownerThread_ == thread) {
    VEXAL_CHECK(false, "Double locking");
    // Some standard libraries would hang instead of saying so.
    throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur));
  }
  mutex_.lock();
  ownerThread_ = thread;
  locked_ = true;
  VEXAL_CHECK(locked_, "ENSURES:m_locked");
}

void Mutex::unlock() {
  VEXAL_CHECK(locked_, "EXPECTS:m_locked");
  VEXAL_CHECK(ownerThread_ == GetCurrentThreadId(), "m_ownerThread == std::this_thread::get_id()");
  ownerThread_ = 0;
  locked_ = false;
  VEXAL_CHECK(!locked_, "ENSURES:!m_locked (another thread may lock again before this returns)");
  mutex_.unlock();
}

}  // namespace Vexal
