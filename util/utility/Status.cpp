#include "utility/Status.h"

#include "system/pvWindows.h"

namespace Vexal {

Status::Status(bool succeeded) : code_(succeeded ? 0 : GetLastError()) {}

}  // namespace Vexal
