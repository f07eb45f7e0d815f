#pragma once

#include <string>

#include "Console.h"
#include "ToolpathWriter.h"
#include "zxkernel.h"

namespace zxhost {

// From now on Ctrl-C stops the run at the kernel's next call. A second one ends the program.
void CatchInterrupt();
bool WasInterrupted();

// The one object that the kernel calls: message, progress and toolpath stream at once. It outlives
// the processor, so it counts no references.
struct Streams {
  Console& console;
  ToolpathWriter& toolpath;
  std::string lastError{};

  talvec_handle Handle();
  // The same object without any stream entry, for an output that is demanded and never fed.
  talvec_handle IdleHandle();
};

}  // namespace zxhost
