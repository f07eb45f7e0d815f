// What the host is told when a run fails.

#include <zxUtil/zxException.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "job/zxiJob.h"
#include "processing/zxiJobfileProcessing.h"
#include "report/zxaMessageReporter.h"
#include "strategies/zxiErrorTranslation.h"
#include "talvec/ETalvecException.h"
#include "utility/Assert.h"
#include "zxaException.h"
#include "zxaPlatform.h"

using Talvec::Binding::ETalvecException;
using Talvec::Binding::GENERICEXCEPTION;

namespace {

constexpr uint32_t kErrorEngine = 2;

// What follows the first source position, such as "file.cpp (12):".
std::optional<std::string_view> AfterSourcePosition(std::string_view text) {
  // A failed match drops the text up to and including the opening, so the loop ends and a later
  // position can still be found. In "a.cpp (x) b.cpp (12): bad" the first opening has no digits
  // after it, and the second yields " bad".
  constexpr std::string_view kOpening = ".cpp (";
  for (size_t at; (at = text.find(kOpening)) != std::string_view::npos;) {
    text.remove_prefix(at + kOpening.size());
    // When nothing but digits is left the search gives npos; the clamp keeps substr within the
    // text, where it would otherwise throw.
    const size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    if (digits > 0 && text.substr(digits).starts_with("):")) return text.substr(digits + 2);
  }
  return std::nullopt;
}

}  // namespace

// Outer of two handlers. RunJobReportingErrors consumes the engine's exception from the run, and
// rethrows the kernel's after reporting it, so here that one is only converted.
void zxiJobfileProcessing::ProcessJob(const std::string& jobFilePath) {
  try {
    RunJobReportingErrors(jobFilePath);
  } catch (const misc::zxException& exception) {
    // The engine failed once more while its first failure was being reported.
    const zxiErrorTranslation replacement = TranslateException(exception);
    // The text thrown below is the exception's own, so a translation with a text of its own, or
    // one that is no error, would be lost here.
    VEXAL_CHECK(replacement.IsError(), "replacement.is_error()");
    VEXAL_CHECK(replacement.UsesLibraryMessage(), "replacement.preserve_message()");
    throw ETalvecException(GENERICEXCEPTION,
                           CleanUserMessage(exception.GetCompleteErrorMessage().ToUTF8()));
  } catch (const zxaException& exception) {
    throw ETalvecException(GENERICEXCEPTION, platform_->ToUTF8(exception.GetMessage()));
  }
}

void zxiJobfileProcessing::RunJobReportingErrors(const std::string& jobFilePath) {
  try {
    RunJob(jobFilePath);
  } catch (const misc::zxException& exception) {
    ReportEngineFailure(exception);
  } catch (const zxaException& exception) {
    ReportError(kErrorGeneral, platform_->ToUTF8(exception.GetMessage()));
    throw;
  }
}

// The report goes first, so that a failure the strategy ignores is still passed to it.
void zxiJobfileProcessing::ReportEngineFailure(const misc::zxException& exception) const {
  ReportException(exception);
  const zxiErrorTranslation translation = TranslateException(exception);
  if (translation.IsIgnored() || !messageStream_) return;

  const std::string text = CleanUserMessage(translation.UsesLibraryMessage()
                                                ? exception.GetCompleteErrorMessage().ToUTF8()
                                                : platform_->ToUTF8(translation.GetMessage()));
  if (translation.IsWarning()) {
    messageStream_->OnWarning(text);
  } else {
    ReportError(kErrorEngine, text);
  }
}

void zxiJobfileProcessing::ReportError(uint32_t code, const std::string& text) const {
  // The copy keeps the stream alive through both calls, even if messageStream_ is replaced during
  // the first.
  const zxiMessageStream messages = messageStream_;
  if (!messages) return;
  messages->OnDebug(text);
  messages->OnError(code, text);
}

void zxiJobfileProcessing::ReportException(const misc::zxException& exception) const {
  SendExceptionReport(messageStream_, platform_, exception);
}

// A cause that the strategy knows lends its text to an outer error that it does not know.
zxiErrorTranslation zxiJobfileProcessing::TranslateException(
    const misc::zxException& exception) const {
  constexpr auto kUntranslated = zxiErrorTranslation::Kind::LibraryError;
  // A run that fails before it has a job has no strategy to ask, so the error stays untranslated.
  if (!job_) return zxiErrorTranslation(kUntranslated);

  zxiErrorTranslation translation = job_->MapErrorCode(exception.GetErrorCode());
  const auto& causes = exception.GetExceptionStack();
  // The stack is searched from its back, and the first known code wins. With codes 5, 7, 9 of
  // which 5 and 7 are known, 9 is tried, 7 is taken and 5 is not asked.
  for (auto cause = causes.rbegin();
       cause != causes.rend() && translation.GetKind() == kUntranslated; ++cause)
    translation = job_->MapErrorCode(static_cast<int32_t>(cause->code));
  return translation;
}

// "Exception raised in calculation routine: x.cpp (12): bad" becomes "Internal Error - bad": the
// preamble goes, then the blanks, then what leads up to the source position.
std::string zxiJobfileProcessing::CleanUserMessage(std::string text) {
  constexpr std::string_view kPreamble = "Exception raised in calculation routine:";
  if (text.starts_with(kPreamble)) text.erase(0, kPreamble.size());
  // For a text of blanks alone the search gives npos, and the erase empties it.
  text.erase(0, text.find_first_not_of(" \t\n\r\f\v"));

  const auto internal = AfterSourcePosition(text);
  return internal ? "Internal Error -" + std::string(*internal) : text;
}
