#include "zentrix/CBase.h"

namespace Zentrix::Impl {

void CBase::ClearErrors() { lastError_.reset(); }

void CBase::SetLastError(const std::string& text) { lastError_ = text; }

bool CBase::GetLastError(std::string& text) {
  text = lastError_.value_or("");
  return lastError_.has_value();
}

void CBase::ReleaseInstance() {
  if (--references_ == 0) delete this;
}

void CBase::AcquireInstance() { ++references_; }

void CBase::GetVersion(uint32_t* major, uint32_t* minor, uint32_t* patch) {
  *major = kMajorVersion;
  *minor = kMinorVersion;
  *patch = kPatchVersion;
}

talvec_symbollookupmethod CBase::GetSymbolLookupMethod() { return GetHandle().lookup; }

}  // namespace Zentrix::Impl
