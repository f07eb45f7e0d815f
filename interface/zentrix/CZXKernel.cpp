#include "zentrix/CZXKernel.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "processing/zxiJobfileProcessing.h"
#include "talvec/ClientImpl/CBase.h"
#include "talvec/ClientImpl/EntryFrame.h"
#include "zxaPlatform.h"

namespace Zentrix::Impl {
namespace {

void WriteBanner() {
  std::fprintf(stderr, "Vantorq zxkernel %u.%u.%u \n", kMajorVersion, kMinorVersion, kPatchVersion);
  std::fflush(stderr);
}

zxiJobfileProcessing& Behind(const IZXKernel::Processor& wrapper) {
  return Talvec::Binding::ClientImpl::As<zxiJobfileProcessing>(&wrapper->GetHandle());
}

}  // namespace

void CZXKernel::SetXFKFilterFactory(FilterFactory factory) { filterFactory_ = std::move(factory); }

IZXKernel::Processor CZXKernel::CreateJobfileProcessor() {
  WriteBanner();
  auto [wrapper, processor] =
      Talvec::Binding::ClientImpl::WrapNew<Talvec::Binding::CJobfileProcessing>(
          std::make_unique<zxiJobfileProcessing>(&zxaPlatform::Instance()));
  processor->SetFilterFactory(filterFactory_);
  return wrapper;
}

IZXKernel::Processor CZXKernel::CreateJobfileProcessorEx(const std::string& baselinePath,
                                                         bool skipCalculation,
                                                         ToolpathStream gougeCheckOutputStream) {
  Processor wrapper = CreateJobfileProcessor();
  zxiJobfileProcessing& processor = Behind(wrapper);
  if (!baselinePath.empty())
    processor.SetBaselinePath(zxaPlatform::Instance().MakePathFromUTF8(baselinePath));
  processor.SetSkipCalculation(skipCalculation);
  processor.SetGougeCheckRequested(true);
  processor.SetGougeOutputStream(std::move(gougeCheckOutputStream));
  return wrapper;
}

}  // namespace Zentrix::Impl
