/*
 * Converts kernel texts to UTF-8 and hands them to the host's message stream, if there is one.
 * Engine exceptions take a separate path through a free function, which can also be used without a
 * reporter object.
 */
#include "report/zxaMessageReporter.h"

#include <zxUtil/zxException.h>

#include <string>
#include <typeinfo>
#include <utility>

#include "zxaException.h"
#include "zxaPlatform.h"

zxaMessageReporter::zxaMessageReporter(zxaPlatform* platform, Stream stream)
    : platform_(platform), stream_(std::move(stream)) {}

void zxaMessageReporter::OnDebug(const pvString& text) const {
  if (stream_) stream_->OnDebug(platform_->ToUTF8(text));
}

void zxaMessageReporter::OnInfo(const pvString& text) const {
  if (stream_) stream_->OnInfo(platform_->ToUTF8(text));
}

void zxaMessageReporter::OnWarning(const pvString& text) const {
  if (stream_) stream_->OnWarning(platform_->ToUTF8(text));
}

void zxaMessageReporter::OnError(uint32_t code, const pvString& text) const {
  if (stream_) stream_->OnError(code, platform_->ToUTF8(text));
}

// The report goes out first, since nothing after the throw would run. Without a stream the
// exception is still thrown.
void zxaMessageReporter::Fail(uint32_t code, const pvString& text) const {
  OnError(code, text);
  throw zxaException(text);
}

void zxaMessageReporter::ReportException(const misc::zxException& exception) const {
  SendExceptionReport(stream_, platform_, exception);
}

void SendExceptionReport(const zxaMessageReporter::Stream& stream, const zxaPlatform* platform,
                         const misc::zxException& exception) {
  if (!stream) return;
  stream->OnDebug("Exception type: " + platform->MBStringToUTF8(typeid(exception).name()));
  stream->OnDebug("Error code: " + std::to_string(static_cast<uint32_t>(exception.GetErrorCode())));

  const auto& stack = exception.GetExceptionStack();
  // Walks the stack from its last entry to its first.
  for (auto parent = stack.rbegin(); parent != stack.rend(); ++parent) {
    // Only a remark: a code such as 3000000000, above the limit of 2147483647, is still sent in
    // full on the next line.
    if (!std::in_range<int32_t>(parent->code))
      stream->OnDebug("Error code does not fit in an int.");
    stream->OnDebug("Parent error code: " + std::to_string(parent->code));
    // Not by way of the process's narrow encoding, which may be unable to hold the message.
    stream->OnDebug("Parent message: " + parent->message.ToUTF8());
  }
}
