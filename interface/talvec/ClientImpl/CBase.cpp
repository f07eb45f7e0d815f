#include "talvec/ClientImpl/CBase.h"

#include "talvec/ClientImpl/EntryFrame.h"
#include "talvec/OfferedEntries.h"

namespace Talvec::Binding::ClientImpl {
namespace {

constexpr uint32_t kMajorVersion = 0;
constexpr uint32_t kMinorVersion = 0;
constexpr uint32_t kPatchVersion = 25;

int32_t talvec_base_getlasterror(talvec_handle* handle, uint32_t bufferSize, uint32_t* length,
                                 char* buffer, bool* hasError) {
  return Guarded([&] {
    if (buffer == nullptr) RequireNonNull(length);
    RequireNonNull(hasError);
    std::string text;
    *hasError = ObjectOf(handle).GetLastError(text);
    if (!WriteErrorText(text, bufferSize, length, buffer)) throw ETalvecException(BUFFERTOOSMALL);
  });
}

int32_t talvec_base_releaseinstance(talvec_handle* handle) {
  return Guarded([&] { ObjectOf(handle).ReleaseInstance(); });
}

int32_t talvec_base_acquireinstance(talvec_handle* handle) {
  return Guarded([&] { ObjectOf(handle).AcquireInstance(); });
}

int32_t talvec_base_getversion(talvec_handle* handle, uint32_t* major, uint32_t* minor,
                               uint32_t* patch) {
  return Guarded([&] {
    RequireNonNull(major, minor, patch);
    ObjectOf(handle).GetVersion(major, minor, patch);
  });
}

int32_t talvec_base_getsymbollookupmethod(talvec_handle* handle,
                                          talvec_symbollookupmethod* lookup) {
  return Guarded([&] {
    RequireNonNull(lookup);
    *lookup = ObjectOf(handle).GetSymbolLookupMethod();
  });
}

}  // namespace

int32_t talvec_base_symbollookup(const char* name, void** entry) {
  static const NamedEntry kEntries[] = {
      {"talvec_base_getlasterror", talvec_base_getlasterror},
      {"talvec_base_releaseinstance", talvec_base_releaseinstance},
      {"talvec_base_acquireinstance", talvec_base_acquireinstance},
      {"talvec_base_getversion", talvec_base_getversion},
      {"talvec_base_getsymbollookupmethod", talvec_base_getsymbollookupmethod},
  };
  return LookUp(kEntries, name, entry);
}

bool CBase::GetLastError(std::string&) { return false; }

void CBase::ReleaseInstance() {
  if (--references_ == 0) delete this;
}

void CBase::AcquireInstance() { ++references_; }

void CBase::GetVersion(uint32_t* major, uint32_t* minor, uint32_t* patch) {
  *major = kMajorVersion;
  *minor = kMinorVersion;
  *patch = kPatchVersion;
}

talvec_symbollookupmethod CBase::GetSymbolLookupMethod() { return talvec_base_symbollookup; }

}  // namespace Talvec::Binding::ClientImpl
