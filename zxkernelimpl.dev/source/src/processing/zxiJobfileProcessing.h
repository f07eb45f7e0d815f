#pragma once

#include <memory>
#include <string>

#include "files/pvPath.h"
#include "talvec/CFilterFactory.h"
#include "talvec/ClientImpl/CJobfileProcessing.h"

class zxaPlatform;

// The job-file processor: each call of `ProcessJob` runs one job on the caller's thread.
class zxiJobfileProcessing : public Talvec::Binding::ClientImpl::CJobfileProcessing {
 public:
  using ProgressStream = std::shared_ptr<Talvec::Binding::CProgressOutputStream>;
  using MessageStream = std::shared_ptr<Talvec::Binding::CMessageOutputStream>;
  using ToolpathStream = std::shared_ptr<Talvec::Binding::CToolpathOutputStream>;
  using FilterFactory = std::shared_ptr<Talvec::Binding::CFilterFactory>;

  explicit zxiJobfileProcessing(zxaPlatform* platform);
  ~zxiJobfileProcessing() override;

  // Called by the host.
  void SetProgressOutputStream(ProgressStream stream) override;
  void SetMessageOutputStream(MessageStream stream) override;
  void SetToolpathOutputStream(ToolpathStream stream) override;
  void ProcessJob(const std::string& jobFilePath) override;

  // Called by the kernel object when it makes the processor.
  void SetGougeOutputStream(ToolpathStream stream);
  void SetFilterFactory(FilterFactory factory);
  void SetBaselinePath(pvPath path);
  void SetGougeCheckRequested(bool requested);
  void SetSkipCalculation(bool skip);

 private:
  ProgressStream progressStream_;
  MessageStream messageStream_;
  ToolpathStream toolpathStream_;
  ToolpathStream gougeOutputStream_;
  FilterFactory filterFactory_;
  zxaPlatform* platform_;
  pvPath baselinePath_;
  bool skipCalculation_ = false;
  bool gougeCheckRequested_ = false;
};
