#include "utility/Assert.h"

#include "system/pvWindows.h"
#include "utility/Format.h"
#include "utility/Process.h"
#include "utility/StaticInitialize.h"
#include "utility/System.h"

namespace Vexal {
namespace {

AssertionHandler* activeHandler() {
  const LateGlobals* globals = LateGlobals::get();
  return globals && !globals->assertionHandlers.empty() ? globals->assertionHandlers.back()
                                                        : nullptr;
}

}  // namespace

ScopedAssertionHandler::ScopedAssertionHandler(AssertionHandler* handler) {
  LateGlobals::get()->assertionHandlers.push_back(handler);
}

ScopedAssertionHandler::~ScopedAssertionHandler() {
  LateGlobals::get()->assertionHandlers.pop_back();
}

bool assertionsEnabled() {
  AssertionHandler* handler = activeHandler();
  return handler && handler->isEnabled();
}

bool streamAssertionsEnabled() { return assertionsEnabled(); }

void assertionFailed(const char* expression, const char* file, int line) {
  if (assertionsEnabled() &&
      Process::getBooleanSetting(LateGlobals::get()->assertSettings.failTest, true)) {
    reportAssertion(
        Format("DEBUG_ASSERT: %1, %2, line %3", expression, file, static_cast<unsigned>(line)),
        false);
  }
}

void reportAssertion(const std::string& message, bool flag) {
  if (AssertionHandler* handler = activeHandler()) handler->report(message, flag);
}

bool shouldBreakIntoDebugger(BreakReason) { return false; }

void breakIntoDebugger() {
  // A breakpoint that no debugger takes would end the host.
  if (System::getOperatingSystem() != System::OperatingSystem::Windows9x && IsDebuggerPresent())
    DebugBreak();
}

}  // namespace Vexal
