// The host's filters, and the chain through which the toolpath reaches the host.

#include <memory>
#include <utility>

#include "job/zxiJob.h"
#include "processing/zxiJobfileProcessing.h"
#include "processing/zxiToolpathOutputSink.h"
#include "report/zxaMessageReporter.h"

namespace {

// The "machineMode" of a group that is neither machined nor avoided.
constexpr int32_t kMachineModeByNameOnly = 2;

constexpr double kDefaultTolerance = 0.01;
constexpr double kGougingTolerancePerTolerance = 3.0;

// The kernel drives its own sink through the binding, just as it does a stream of the host.
zxiToolpathStream MakeFanOut(zxiToolpathStream first, Talvec::Binding::CFilter& second) {
  auto [fanOut, sink] =
      Talvec::Binding::ClientImpl::WrapNew<Talvec::Binding::CToolpathOutputStream>(
          std::make_unique<zxiToolpathOutputSink>());
  sink->AddStream(std::move(first));
  sink->AddStream(second.InStream());
  return fanOut;
}

void ChangeModeOfDriveSets(qdnNode& root, qdnDocument& document) {
  const qdnNode groups = root.get_field(keys::kThicknessgroups);
  for (uint64_t i = 0; i < groups.size(); ++i) {
    qdnNode group = groups.at(i);
    const pvString name = group.get_field(keys::kName).get_string();
    if (name == keys::kThicknessSetDrive || name == keys::kThicknessSetAdjacent)
      group.set_field(keys::kMachineMode, document.create_int(kMachineModeByNameOnly));
  }
}

}  // namespace

zxiJobfileProcessing::Filter zxiJobfileProcessing::CreateXfkFilter() const {
  if (!job_->RequiresXfkFiltering() || skipCalculation_) {
    reporter_->OnDebug("Job does not require XFK filtering.");
    return nullptr;
  }
  reporter_->OnDebug("Job requires XFK filtering.");
  if (!filterFactory_) {
    reporter_->OnDebug("Filter factory is not present so filtering cannot be applied.");
    return nullptr;
  }
  return RequestFilter("combined", job_->GetRootNode().GetNode());
}

zxiJobfileProcessing::Filter zxiJobfileProcessing::CreateGougeFilter() const {
  if (skipCalculation_ || !gougeCheckRequested_ || !job_->IsGougeCheckApplicable()) {
    reporter_->OnDebug("Job does not require XFK gouge chekcing.");
    return nullptr;
  }
  reporter_->OnDebug("Job requires Gouge checking.");
  if (!filterFactory_) {
    reporter_->OnDebug("Filter factory is not present so gouge check cannot be applied.");
    return nullptr;
  }
  return RequestFilter("gouges", BuildGougeCheckDocument());
}

zxiJobfileProcessing::Filter zxiJobfileProcessing::RequestFilter(const std::string& type,
                                                                 const qdnNode& document) const {
  const std::string json(document.to_bytes().view());
  return filterFactory_->GetFilterJSON(type, json.c_str(), json.size(), progressStream_.get());
}

// A copy of the job, so that the kernel's own readers go on seeing the file as it was written.
qdnNode zxiJobfileProcessing::BuildGougeCheckDocument() const {
  qdnDocument& document = *job_->GetDocument();
  qdnNode root = document.import_node(job_->GetRootNode().GetNode());
  if (job_->StrategyGougeChecksDriveSets() && root.has_field(keys::kThicknessgroups))
    ChangeModeOfDriveSets(root, document);

  qdnNode parameters = root.get_field(keys::kParameters);
  if (!parameters.has_field(keys::kGougingTolerance)) {
    const double tolerance = job_->GetParameters().GetDoubleOr(keys::kTolerance, kDefaultTolerance);
    parameters.set_field(keys::kGougingTolerance,
                         document.create_double(kGougingTolerancePerTolerance * tolerance));
  }
  return root;
}

// The gouge check comes after the smoothing, so that it sees what the host receives.
zxiJobfileProcessing::OutputChain zxiJobfileProcessing::BuildOutputChain(
    zxiToolpathStream hostStream, Filter xfkFilter, Filter gougeFilter) const {
  OutputChain chain{.gougeFilter = std::move(gougeFilter),
                    .fanOut = nullptr,
                    .xfkFilter = std::move(xfkFilter),
                    .head = std::move(hostStream)};
  if (chain.gougeFilter) {
    chain.fanOut = MakeFanOut(chain.head, *chain.gougeFilter);
    chain.head = chain.fanOut;
    chain.gougeFilter->OutStream(gougeOutputStream_.get());
  }
  if (chain.xfkFilter) {
    chain.xfkFilter->OutStream(chain.head.get());
    chain.head = chain.xfkFilter->InStream();
  }
  return chain;
}
