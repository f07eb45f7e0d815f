#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "talvec/CFilterFactory.h"
#include "talvec/CJobfileProcessing.h"
#include "talvec/CToolpathOutputStream.h"
#include "zxkernel.h"

namespace Zentrix::Impl {

constexpr uint32_t kMajorVersion = 1;
constexpr uint32_t kMinorVersion = 205;
constexpr uint32_t kPatchVersion = 0;

int32_t zentrix_base_symbollookup(const char* name, void** entry);
int32_t zentrix_zxkernel_symbollookup(const char* name, void** entry);

/// An object that the exported functions hand out.
class IBase {
 public:
  IBase() = default;
  IBase(const IBase&) = delete;
  IBase& operator=(const IBase&) = delete;
  virtual ~IBase() = default;

  virtual void ClearErrors() = 0;
  virtual void SetLastError(const std::string& text) = 0;
  virtual bool GetLastError(std::string& text) = 0;
  virtual void ReleaseInstance() = 0;
  virtual void AcquireInstance() = 0;
  virtual void GetVersion(uint32_t* major, uint32_t* minor, uint32_t* patch) = 0;
  virtual talvec_symbollookupmethod GetSymbolLookupMethod() = 0;

  const talvec_handle& GetHandle() const { return handle_; }

 protected:
  void SetSymbolLookupMethod(talvec_symbollookupmethod lookup) { handle_.lookup = lookup; }

 private:
  talvec_handle handle_{this, zentrix_base_symbollookup};
};

/// The kernel object: it holds the host's filter factory and makes job-file processors.
class IZXKernel : public virtual IBase {
 public:
  using FilterFactory = std::shared_ptr<Talvec::Binding::CFilterFactory>;
  using Processor = std::shared_ptr<Talvec::Binding::CJobfileProcessing>;
  using ToolpathStream = std::shared_ptr<Talvec::Binding::CToolpathOutputStream>;

  IZXKernel() { SetSymbolLookupMethod(zentrix_zxkernel_symbollookup); }

  /// Reaches only the processors that are made afterwards.
  virtual void SetXFKFilterFactory(FilterFactory factory) = 0;
  virtual Processor CreateJobfileProcessor() = 0;
  /// Also requests gouge checking. The path is UTF-8; an empty one means no baseline.
  virtual Processor CreateJobfileProcessorEx(const std::string& baselinePath, bool skipCalculation,
                                             ToolpathStream gougeCheckOutputStream) = 0;
};

}  // namespace Zentrix::Impl
