#pragma once

#include <optional>

#include "zentrix/Interfaces.h"

namespace Zentrix::Impl {

/// The reference count and the last error. The object starts with its creator's reference and
/// deletes itself at its last release.
class CBase : public virtual IBase {
 public:
  void ClearErrors() override;
  void SetLastError(const std::string& text) override;
  bool GetLastError(std::string& text) override;
  void ReleaseInstance() override;
  void AcquireInstance() override;
  void GetVersion(uint32_t* major, uint32_t* minor, uint32_t* patch) override;
  talvec_symbollookupmethod GetSymbolLookupMethod() override;

 private:
  std::optional<std::string> lastError_;
  int32_t references_ = 1;
};

}  // namespace Zentrix::Impl
