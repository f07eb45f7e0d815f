#include "processing/zxiJobfileProcessing.h"

#include <zxUtil/zxCachingSettings.h>
#include <zxgeolib/zxGeoLib.h>

#include <utility>

#include "job/zxiJob.h"
#include "processing/zxiProgressUpdater.h"
#include "processing/zxiToolpathStreamer.h"
#include "processing/zxiUI.h"
#include "processing/zxiVersionReport.h"
#include "report/zxaMessageReporter.h"
#include "zxaPlatform.h"

zxiJobfileProcessing::zxiJobfileProcessing(zxaPlatform* platform)
    : platform_(platform), editor_(std::make_unique<zxiUI>()) {}

zxiJobfileProcessing::~zxiJobfileProcessing() = default;

void zxiJobfileProcessing::SetProgressOutputStream(zxiProgressStream stream) {
  progressStream_ = std::move(stream);
}

void zxiJobfileProcessing::SetMessageOutputStream(zxiMessageStream stream) {
  messageStream_ = std::move(stream);
}

void zxiJobfileProcessing::SetToolpathOutputStream(zxiToolpathStream stream) {
  toolpathStream_ = std::move(stream);
}

void zxiJobfileProcessing::SetGougeOutputStream(zxiToolpathStream stream) {
  gougeOutputStream_ = std::move(stream);
}

void zxiJobfileProcessing::SetFilterFactory(FilterFactory factory) {
  filterFactory_ = std::move(factory);
}

void zxiJobfileProcessing::SetBaselinePath(const pvPath& path) {
  baselinePath_ = platform_->MakeAbsolutePath(path);
}

void zxiJobfileProcessing::RunJob(const std::string& jobFilePath) {
  LoadJob(jobFilePath);
  const bool stateFiles = WantsStateFiles();
  ReportVersion(messageStream_, platform_);
  ResetFilterFactory();

  misc::zxCachingSettings::SetCachingUsageFlg(false);
  zxGeoLib geoLib(measures::zxUnitsFactory::Units::Metric);
  zxiProgressUpdater updater(progressStream_, messageStream_, platform_);
  geoLib.SetUpdateHandler(&updater);

  AnnounceTask("configuring parameters");
  job_->ConfigureGeoLib(geoLib);
  if (stateFiles) WriteState(geoLib, "zx-state-pre-calculation.bin");
  if (job_->Parameters().GetFlag(keys::kShowZentrixUI)) ShowEditor(geoLib);

  AnnounceTask("generating passes");
  const cadcam::zxToolPath* toolpath = skipCalculation_ ? nullptr : &Calculate(geoLib);
  if (stateFiles && toolpath) WriteState(geoLib, "zx-state-post-calculation.bin");
  if (!baselinePath_.str().is_null()) WriteBaseline(geoLib);

  Filter xfkFilter = CreateXfkFilter();
  const OutputChain chain =
      BuildOutputChain(toolpathStream_, std::move(xfkFilter), CreateGougeFilter());
  if (toolpath) DeliverToolpath(geoLib, *toolpath, chain.head);

  job_.reset();
  reporter_.reset();
}

// A job left over from a failed run goes first: it points at the reporter that is replaced here.
void zxiJobfileProcessing::LoadJob(const std::string& jobFilePath) {
  job_.reset();
  reporter_ = std::make_unique<zxaMessageReporter>(platform_, messageStream_);
  job_ = std::make_unique<zxiJob>(jobFilePath, platform_, reporter_.get());
  job_->SetSkipCalculation(skipCalculation_);
}

bool zxiJobfileProcessing::WantsStateFiles() const {
  const pvString forced =
      platform_->GetProcessEnvironmentOperations()->get_variable("ZXI_FORCE_WRITE_BIN_FILES");
  return !forced.is_null() || job_->Parameters().GetFlag(keys::kWriteBinFiles);
}

void zxiJobfileProcessing::ResetFilterFactory() const {
  if (!filterFactory_) return reporter_->OnDebug("Filter factory is not present.");
  reporter_->OnDebug("Filter factory is present.");
  filterFactory_->ResetState();
}

void zxiJobfileProcessing::AnnounceTask(const std::string& task) const {
  if (progressStream_) progressStream_->OnTask(task);
}

const cadcam::zxToolPath& zxiJobfileProcessing::Calculate(zxGeoLib& geoLib) const {
  zxGeoLib::zxCollisionsReport report(0);
  const cadcam::zxToolPath& toolpath = geoLib.CalcToolPath(report, false);
  if (messageStream_) messageStream_->OnInfo("Tooplath calculation finished");
  job_->CheckCalculationReport(report);
  return toolpath;
}

void zxiJobfileProcessing::DeliverToolpath(zxGeoLib& geoLib, const cadcam::zxToolPath& toolpath,
                                           const zxiToolpathStream& destination) const {
  std::vector<zxiToolpathParameter> parameters;
  job_->PostCalculate(geoLib, parameters);
  if (!toolpathStream_) return;

  const pvString name = job_->GetRootNode().GetStringOr(keys::kOperation, "op1");
  zxiToolpathStreamer streamer(destination, messageStream_, platform_, &geoLib);
  streamer.SetToolpathParameters(parameters);
  streamer.Stream(toolpath, name,
                  {.threeAxisOutput = job_->IsThreeAxisOutput(),
                   .toolAxisLocking = job_->UsesToolAxisLocking(),
                   .cuttingMovesOnly = false,
                   .contactNormals = job_->OutputsContactNormals()});
}
