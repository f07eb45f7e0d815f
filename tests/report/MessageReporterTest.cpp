/*
 * Checks how reports and fatal errors travel from the message reporter to the host's message
 * stream. Plain reports only pass a text on, while Fail first reports an error and then throws to
 * end the run. An engine exception is spread over several debug lines.
 */
#include <gmock/gmock.h>
#include <zxUtil/zxException.h>

#include "report/zxaMessageReporter.h"
#include "support/BindingFailure.h"
#include "support/RecordingHost.h"
#include "zxaException.h"
#include "zxaPlatform.h"

namespace {

using support::RecordingHost;
using testing::ElementsAre;

auto ThrowsKernelError(const pvString& text) {
  return testing::Throws<zxaException>(testing::Property(&zxaException::GetMessage, text));
}

TEST(MessageReporter, SendsEachReportToItsChannelAsUtf8) {
  RecordingHost host;
  const zxaMessageReporter& reporter = host.Reporter();
  reporter.OnDebug(L"Fr\u00E4ser");
  reporter.OnInfo(pvString());
  reporter.OnWarning("careful");
  // The largest unsigned 32-bit code must arrive unchanged and not as -1.
  reporter.OnError(4294967295, "bad");
  EXPECT_THAT([&] { reporter.Fail(8, "fatal"); }, ThrowsKernelError("fatal"));
  EXPECT_THAT(host.calls,
              ElementsAre("message.OnDebug Fräser", "message.OnInfo ", "message.OnWarning careful",
                          "message.OnError 4294967295 bad", "message.OnError 8 fatal"));
}

// Only the reporting depends on the stream; Fail must throw without one, or the caller would carry
// on after a fatal error.
TEST(MessageReporter, WithoutAStreamDropsReportsButStillFails) {
  const zxaMessageReporter reporter(&zxaPlatform::Instance(), nullptr);
  reporter.OnDebug("a");
  reporter.OnInfo("b");
  reporter.OnWarning("c");
  reporter.ReportException(misc::zxException(1, "d"));
  EXPECT_THAT([&] { reporter.Fail(8, "fatal"); }, ThrowsKernelError("fatal"));
}

TEST(MessageReporter, AHostThatRefusesAFatalErrorEndsTheRunWithItsOwnCode) {
  RecordingHost host;
  // The host's refusal replaces the kernel's own exception, so the caller sees 42 and not the 8
  // that was being reported.
  host.FailAtCall(1, 42);
  EXPECT_THAT([&] { host.Reporter().Fail(8, "fatal"); }, support::FailsWith(42, host.failureText));
}

// A type of its own shows that the reporter names the exception's actual type, not the base class
// it is passed as.
struct DerivedFailure : misc::zxException {
  using zxException::zxException;
};

TEST(MessageReporter, ReportsAnEngineExceptionWithItsLatestCauseFirst) {
  RecordingHost host;
  // The code -1 is printed as unsigned, 4294967295, which is above 2147483647 and so gets the
  // extra line. Causes are listed from the back, and a cause's code gets no such line even at
  // 2147483648.
  host.Reporter().ReportException(
      DerivedFailure(-1, "top", {{2147483647, "Fläche"}, {2147483648, "later"}}));
  EXPECT_THAT(host.debug,
              ElementsAre(std::string("Exception type: ") + typeid(DerivedFailure).name(),
                          "Error code: 4294967295", "Error code does not fit in an int.",
                          "Parent error code: 2147483648", "Parent message: later",
                          "Parent error code: 2147483647", "Parent message: Fläche"));
}

}  // namespace
