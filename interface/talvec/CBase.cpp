#include "talvec/CBase.h"

#include <algorithm>
#include <vector>

#include "talvec/EntryTable.h"

namespace Talvec::Binding {

CBase::CBase(const talvec_handle& handle)
    : baseEntries_(CachedTable<EntryTable>(handle.lookup)), handle_(handle) {}

CBase::~CBase() {
  // A failed release is ignored: there is nobody left to tell, and nothing to retry.
  if (holdsReference_) Invoke(baseEntries_.releaseInstance);
}

void CBase::CheckResultNoObject(int32_t result) {
  if (result != SUCCESS) throw ETalvecException(result);
}

void CBase::CheckResult(int32_t result) {
  if (result == SUCCESS) return;
  std::string detail;
  GetLastError(detail);
  throw ETalvecException(result, detail);
}

bool CBase::GetLastError(std::string& text) {
  bool hasError = false;
  uint32_t length = 0;
  CheckResultNoObject(Invoke(baseEntries_.getLastError, 0u, &length, nullptr, &hasError));

  std::vector<char> buffer(length);
  uint32_t lengthAgain = 0;
  CheckResultNoObject(Invoke(baseEntries_.getLastError, length, &lengthAgain,
                             buffer.empty() ? nullptr : buffer.data(), &hasError));
  text.assign(buffer.begin(), std::ranges::find(buffer, '\0'));
  return hasError;
}

void CBase::AcquireInstance() {
  const int32_t result = Invoke(baseEntries_.acquireInstance);
  holdsReference_ = result == SUCCESS;
  CheckResult(result);
}

void CBase::ThrowNotFound(const char* operation) {
  throw ETalvecException(NOTIMPLEMENTED, std::string("Method '") + operation + "' not found");
}

}  // namespace Talvec::Binding
