#include "utility/SafePointer.h"

#include "utility/Assert.h"
#include "utility/Exception.h"

namespace Vexal {

void raiseNullPointer() {
  VEXAL_CHECK(false, "object");
  if (shouldBreakIntoDebugger(BreakReason::NullPointer)) breakIntoDebugger();
  raise(NullPointerException());
}

}  // namespace Vexal
