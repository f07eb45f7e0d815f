#pragma once

#include "zentrix/CBase.h"

namespace Zentrix::Impl {

class CZXKernel : public virtual IZXKernel, public virtual CBase {
 public:
  void SetXFKFilterFactory(FilterFactory factory) override;
  Processor CreateJobfileProcessor() override;
  Processor CreateJobfileProcessorEx(const std::string& baselinePath, bool skipCalculation,
                                     ToolpathStream gougeCheckOutputStream) override;

 private:
  FilterFactory filterFactory_;
};

}  // namespace Zentrix::Impl
