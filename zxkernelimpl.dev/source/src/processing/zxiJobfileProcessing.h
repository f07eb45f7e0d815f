#pragma once

#include <memory>
#include <string>

#include "files/pvPath.h"
#include "json/qdnNode.h"
#include "processing/zxiStreams.h"
#include "talvec/CFilter.h"
#include "talvec/CFilterFactory.h"
#include "talvec/ClientImpl/CJobfileProcessing.h"

class zxGeoLib;
class zxaMessageReporter;
class zxaPlatform;
class zxiErrorTranslation;
class zxiGeoLibEditorInterface;
class zxiJob;

namespace cadcam {
class zxToolPath;
}
namespace misc {
class zxException;
}

// The job-file processor: each call of `ProcessJob` runs one job on the caller's thread.
class zxiJobfileProcessing : public Talvec::Binding::ClientImpl::CJobfileProcessing {
 public:
  using FilterFactory = std::shared_ptr<Talvec::Binding::CFilterFactory>;

  explicit zxiJobfileProcessing(zxaPlatform* platform);
  ~zxiJobfileProcessing() override;

  // Called by the host.
  void SetProgressOutputStream(zxiProgressStream stream) override;
  void SetMessageOutputStream(zxiMessageStream stream) override;
  void SetToolpathOutputStream(zxiToolpathStream stream) override;
  // A failure of the engine is reported and is no failure of this call; one of the kernel is
  // reported and then thrown as the binding exception.
  void ProcessJob(const std::string& jobFilePath) override;

  // Called by the kernel object when it makes the processor.
  void SetGougeOutputStream(zxiToolpathStream stream);
  void SetFilterFactory(FilterFactory factory);
  void SetBaselinePath(const pvPath& path);
  void SetGougeCheckRequested(bool requested) { gougeCheckRequested_ = requested; }
  void SetSkipCalculation(bool skip) { skipCalculation_ = skip; }

 private:
  using Filter = std::shared_ptr<Talvec::Binding::CFilter>;

  // What the toolpath passes on its way to the host. A filter need not hold its destination, so the
  // chain holds every link, and lets go of them from the head on.
  struct OutputChain {
    Filter gougeFilter;
    zxiToolpathStream fanOut;
    Filter xfkFilter;
    zxiToolpathStream head;
  };

  void RunJob(const std::string& jobFilePath);
  void LoadJob(const std::string& jobFilePath);
  bool WantsStateFiles() const;
  void ResetFilterFactory() const;
  void AnnounceTask(const std::string& task) const;
  const cadcam::zxToolPath& Calculate(zxGeoLib& geoLib) const;
  void DeliverToolpath(zxGeoLib& geoLib, const cadcam::zxToolPath& toolpath,
                       const zxiToolpathStream& destination) const;

  // zxiJobfileProcessingErrors.cpp
  void RunJobReportingErrors(const std::string& jobFilePath);
  void ReportEngineFailure(const misc::zxException& exception) const;
  void ReportError(uint32_t code, const std::string& text) const;
  void ReportException(const misc::zxException& exception) const;
  zxiErrorTranslation TranslateException(const misc::zxException& exception) const;
  static std::string CleanUserMessage(std::string text);

  // zxiJobfileProcessingFilters.cpp
  Filter CreateXfkFilter() const;
  Filter CreateGougeFilter() const;
  Filter RequestFilter(const std::string& type, const qdnNode& document) const;
  qdnNode BuildGougeCheckDocument() const;
  OutputChain BuildOutputChain(zxiToolpathStream hostStream, Filter xfkFilter,
                               Filter gougeFilter) const;

  // zxiJobfileProcessingDiagnostics.cpp
  void WriteState(const zxGeoLib& geoLib, const char* name) const;
  void WriteBaseline(const zxGeoLib& geoLib) const;
  void ShowEditor(zxGeoLib& geoLib) const;
  void EditParameters(zxiGeoLibEditorInterface& editor, zxGeoLib& geoLib, const zxiJob& job,
                      const zxaMessageReporter& reporter) const;

  zxiProgressStream progressStream_;
  zxiMessageStream messageStream_;
  zxiToolpathStream toolpathStream_;
  zxiToolpathStream gougeOutputStream_;
  FilterFactory filterFactory_;
  zxaPlatform* platform_;
  pvPath baselinePath_;
  bool skipCalculation_ = false;
  bool gougeCheckRequested_ = false;
  std::unique_ptr<zxiGeoLibEditorInterface> editor_;
  // These two outlast a run that fails, because the job translates the engine's error.
  std::unique_ptr<zxaMessageReporter> reporter_;
  std::unique_ptr<zxiJob> job_;
};
