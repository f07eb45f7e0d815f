/*
 * Presents the console and the toolpath writer to the kernel as plain functions that are found by
 * name. A handle pairs a Streams pointer with a lookup function; each entry receives the handle
 * and reaches the Streams through Of. ToConsole and ToToolpath wrap one method each, and Guarded
 * turns an exception into a status and a text that GetLastError hands out. Ctrl-C only sets a
 * flag, which OnProgress and the toolpath entries pass on to the kernel.
 */
#include "Streams.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string_view>

namespace zxhost {
namespace {

// Written by a signal handler while other code may be reading it, so it has to be atomic.
std::atomic<bool> interrupted = false;

Streams& Of(talvec_handle* self) { return *static_cast<Streams*>(self->object); }

// No exception may cross into the kernel: it becomes a code and the last error.
template <typename Work>
int32_t Guarded(talvec_handle* self, Work work) noexcept {
  try {
    work(Of(self));
    return TALVEC_SUCCESS;
  } catch (const std::exception& failure) {
    // Nothing here clears this text after a later success, so it is still there when the run is
    // judged.
    Of(self).lastError = failure.what();
    return TALVEC_GENERICEXCEPTION;
  }
}

// The method is a template argument, which makes each instance a plain function whose address fits
// the table. The argument types follow from the entry type that ENTRY casts to.
template <auto Show, typename... Arguments>
int32_t ToConsole(talvec_handle* self, Arguments... arguments) {
  return Guarded(self, [&](Streams& streams) { (streams.console.*Show)(arguments...); });
}

template <auto Write, typename... Arguments>
int32_t ToToolpath(talvec_handle* self, Arguments... arguments) {
  return Guarded(self, [&](Streams& streams) {
    // No progress call comes after the calculation, so failing is the only way left to stop.
    if (interrupted) throw std::runtime_error("interrupted");
    streams.console.HideProgress();
    (streams.toolpath.*Write)(arguments...);
  });
}

int32_t OnProgress(talvec_handle* self, float fraction, bool* abort) {
  *abort = interrupted;
  return ToConsole<&Console::Progress>(self, fraction);
}

int32_t GetLastError(talvec_handle* self, uint32_t bufferSize, uint32_t* length, char* buffer,
                     bool* hasError) {
  // A call without a buffer asks for the length, which includes the closing zero. For
  // "interrupted" that is 12, so a buffer of 11 bytes is refused, with the length already set for
  // another try.
  const std::string& text = Of(self).lastError;
  *hasError = !text.empty();
  *length = static_cast<uint32_t>(text.size() + 1);
  if (buffer == nullptr) return TALVEC_SUCCESS;
  if (bufferSize < *length) return TALVEC_BUFFERTOOSMALL;
  std::memcpy(buffer, text.c_str(), *length);
  return TALVEC_SUCCESS;
}

int32_t CountNothing(talvec_handle*) { return TALVEC_SUCCESS; }

int32_t GetVersion(talvec_handle*, uint32_t* major, uint32_t* minor, uint32_t* patch) {
  *major = *minor = *patch = 0;
  return TALVEC_SUCCESS;
}

// Gives back the handle's own lookup, so an idle handle stays limited to the base entries.
int32_t GetLookup(talvec_handle* self, talvec_symbollookupmethod* lookup) {
  *lookup = self->lookup;
  return TALVEC_SUCCESS;
}

// Has the compiler check each function against the type that zxkernel.h gives its entry.
#define ENTRY(name, function) \
  { #name, reinterpret_cast < void*>(static_cast <name##_fn*>(function)) }

int32_t LookUp(const char* name, void** entry) {
  // Built on the first call and then shared by both kinds of handle. The keys are views of string
  // literals, which last as long as the program.
  static const std::map<std::string_view, void*> kEntries = {
      ENTRY(talvec_base_getlasterror, GetLastError),
      ENTRY(talvec_base_releaseinstance, CountNothing),
      ENTRY(talvec_base_acquireinstance, CountNothing),
      ENTRY(talvec_base_getversion, GetVersion),
      ENTRY(talvec_base_getsymbollookupmethod, GetLookup),
      ENTRY(talvec_messageoutputstream_oninfo, ToConsole<&Console::Say>),
      ENTRY(talvec_messageoutputstream_onwarning, ToConsole<&Console::Warning>),
      ENTRY(talvec_messageoutputstream_onerror, ToConsole<&Console::Error>),
      ENTRY(talvec_messageoutputstream_ondebug, ToConsole<&Console::Debug>),
      ENTRY(talvec_progressoutputstream_ontask, ToConsole<&Console::Task>),
      ENTRY(talvec_progressoutputstream_onprogress, OnProgress),
      ENTRY(talvec_toolpathoutputstream_onopenpath, ToToolpath<&ToolpathWriter::Open>),
      ENTRY(talvec_toolpathoutputstream_onparameter, ToToolpath<&ToolpathWriter::Parameter>),
      ENTRY(talvec_toolpathoutputstream_onpoint, ToToolpath<&ToolpathWriter::Point>),
      ENTRY(talvec_toolpathoutputstream_onpoint5d, ToToolpath<&ToolpathWriter::Point5D>),
      ENTRY(talvec_toolpathoutputstream_onpointaddcontactnormal,
            ToToolpath<&ToolpathWriter::ContactNormal>),
      ENTRY(talvec_toolpathoutputstream_oncommand, ToToolpath<&ToolpathWriter::Command>),
      ENTRY(talvec_toolpathoutputstream_onclosepath, ToToolpath<&ToolpathWriter::Close>),
  };
  const auto found = kEntries.find(name);
  *entry = found != kEntries.end() ? found->second : nullptr;
  return *entry != nullptr ? TALVEC_SUCCESS : TALVEC_COULDNOTFINDLIBRARYEXPORT;
}

int32_t LookUpBaseEntry(const char* name, void** entry) {
  if (std::string_view(name).starts_with("talvec_base_")) return LookUp(name, entry);
  *entry = nullptr;
  return TALVEC_COULDNOTFINDLIBRARYEXPORT;
}

}  // namespace

void CatchInterrupt() {
  // A flag left over from an earlier run would stop this one at its first call.
  interrupted = false;
  std::signal(SIGINT, [](int) {
    // With the default action restored, a second Ctrl-C works even while the kernel makes no call
    // that would notice the flag.
    interrupted = true;
    std::signal(SIGINT, SIG_DFL);
  });
}

bool WasInterrupted() { return interrupted; }

// The handle holds this object's address, so the object must not move while the kernel uses it.
talvec_handle Streams::Handle() { return {this, LookUp}; }

talvec_handle Streams::IdleHandle() { return {this, LookUpBaseEntry}; }

}  // namespace zxhost
