#pragma once

#include <string>

namespace Vexal {

// Decides whether the library's internal checks run, and hears of those that fail.
class AssertionHandler {
 public:
  virtual ~AssertionHandler() = default;
  virtual bool isEnabled() = 0;
  virtual void report(const std::string& message, bool flag) = 0;
};

// Makes a handler the active one for as long as it lives. The kernel itself never does, so its
// checks are inert. Not to be used while other threads are in the library.
class ScopedAssertionHandler {
 public:
  explicit ScopedAssertionHandler(AssertionHandler* handler);
  ~ScopedAssertionHandler();
  ScopedAssertionHandler(const ScopedAssertionHandler&) = delete;
  ScopedAssertionHandler& operator=(const ScopedAssertionHandler&) = delete;
};

bool assertionsEnabled();
// The same question, asked by the checks of the buffered streams.
bool streamAssertionsEnabled();
// Reports a failed check and returns; the caller carries on.
void assertionFailed(const char* expression, const char* file, int line);
void reportAssertion(const std::string& message, bool flag);

enum class BreakReason { NullPointer = 1 };

bool shouldBreakIntoDebugger(BreakReason reason);
void breakIntoDebugger();

}  // namespace Vexal

// Macros, because a condition must not be evaluated while checks are off. The `_AT` form is for
// checks whose reported place is fixed; the buffered streams ask an entry point of their own.
#define VEXAL_CHECK_IF(enabled, condition, text, file, line)                   \
  do {                                                                         \
    if (enabled() && !(condition)) ::Vexal::assertionFailed(text, file, line); \
  } while (false)

#define VEXAL_CHECK_AT(condition, text, file, line) \
  VEXAL_CHECK_IF(::Vexal::assertionsEnabled, condition, text, file, line)
#define VEXAL_CHECK(condition, text) VEXAL_CHECK_AT(condition, text, __FILE__, __LINE__)
#define VEXAL_STREAM_CHECK(condition, text) \
  VEXAL_CHECK_IF(::Vexal::streamAssertionsEnabled, condition, text, __FILE__, __LINE__)
