#include "utility/concurrency/SpinLock.h"

#include <new>

#include "system/pvWindows.h"
#include "utility/Assert.h"

namespace Vexal {

struct SpinLock::Section : CRITICAL_SECTION {
  Section() { InitializeCriticalSection(this); }
  ~Section() { DeleteCriticalSection(this); }
};

SpinLock::SpinLock(bool createNow) {
  if (createNow && !create()) VEXAL_CHECK(false, "create()");
}

SpinLock::~SpinLock() = default;

bool SpinLock::create() {
  VEXAL_CHECK(!isValid(), "!isValid()");
  if (isValid()) return false;
  section_.reset(new (std::nothrow) Section);
  return isValid();
}

void SpinLock::destroy() { section_.reset(); }

void SpinLock::lock() {
  VEXAL_CHECK(isValid(), "isValid()");
  if (isValid()) EnterCriticalSection(section_.get());
}

void SpinLock::unlock() {
  VEXAL_CHECK(isValid(), "isValid()");
  if (isValid()) LeaveCriticalSection(section_.get());
}

}  // namespace Vexal
