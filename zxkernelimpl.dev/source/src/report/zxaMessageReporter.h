#pragma once

#include <cstdint>
#include <memory>

#include "talvec/CMessageOutputStream.h"
#include "text/pvString.h"

class zxaPlatform;

namespace misc {
class zxException;
}

// The codes of the kernel's own error reports.
inline constexpr uint32_t kErrorGeneral = 1;
inline constexpr uint32_t kErrorUnreadableJob = 4;
inline constexpr uint32_t kErrorBadContent = 8;

// The kernel's one way to tell the host something while a job runs. Without a stream it drops
// every report, so that no caller has to test for one. A report that the host refuses throws the
// binding exception.
class zxaMessageReporter {
 public:
  using Stream = std::shared_ptr<Talvec::Binding::CMessageOutputStream>;

  zxaMessageReporter(zxaPlatform* platform, Stream stream);

  void OnDebug(const pvString& text) const;
  void OnInfo(const pvString& text) const;
  void OnWarning(const pvString& text) const;
  void OnError(uint32_t code, const pvString& text) const;

  // Ends the job run: reports the error, then throws `zxaException` with the text.
  [[noreturn]] void Fail(uint32_t code, const pvString& text) const;

  void ReportException(const misc::zxException& exception) const;

  Stream GetMessageStream() const { return stream_; }
  zxaPlatform* GetPlatform() const { return platform_; }

 private:
  zxaPlatform* platform_;
  Stream stream_;
};

// Writes an engine exception to the debug channel: its type, its code and the errors under it.
void SendExceptionReport(const zxaMessageReporter::Stream& stream, const zxaPlatform* platform,
                         const misc::zxException& exception);
