#include "job/zxiJob.h"

#include "files/pvIFileOperations.h"
#include "job/zxiModel.h"
#include "json/qdnDocumentFactory.h"
#include "report/zxaMessageReporter.h"
#include "strategies/zxiStrategyBase.h"
#include "zxaPlatform.h"

namespace {

constexpr double kDefaultSurfaceTolerance = 0.01;

std::shared_ptr<qdnDocument> ReadDocument(const pvPath& path, const zxaPlatform& platform,
                                          const zxaMessageReporter& reporter) {
  pvByteArray text;
  if (!platform.GetFileOperations()->read_file(path, text).ok()) {
    reporter.Fail(kErrorUnreadableJob, "Could not read job file.");
  }
  return platform.GetDocumentFactory()->parse(text, qdnParseOptions());
}

}  // namespace

zxiJob::zxiJob(const std::string& jobFilePath, zxaPlatform* platform, zxaMessageReporter* reporter)
    : zxiJobBase(platform, reporter),
      path_(platform->MakePathFromUTF8(jobFilePath)),
      document_(ReadDocument(path_, *platform, *reporter)) {
  strategy_ = CreateStrategy(GetRootNode().GetStringOr(keys::kStrategy, ""));
}

zxiJob::~zxiJob() = default;

pvPath zxiJob::GetSiblingFilePath(const pvPathText& name) const {
  return GetJobDirectory().join(pvPathText(path_.stem() + "." + name.str()));
}

zxiJobNode zxiJob::GetRootNode() const {
  if (!root_) {
    const auto roots = document_->roots();
    if (!roots->next()) reporter_->Fail(kErrorBadContent, "No root node in jobfile");
    root_ = roots->current();
  }
  return {*root_, platform_, reporter_};
}

zxiJobNode zxiJob::GetParameters() const {
  const zxiJobNode root = GetRootNode();
  if (!root.HasMember(keys::kParameters)) return root;
  return {root.GetNode().get_field(keys::kParameters), platform_, reporter_};
}

bool zxiJob::HasThicknessGroups() const { return GetRootNode().HasMember(keys::kThicknessgroups); }

double zxiJob::GetSurfaceTolerance() const {
  return GetParameters().TryGetDoubleOr(keys::kSurfaceTolerance, kDefaultSurfaceTolerance);
}
