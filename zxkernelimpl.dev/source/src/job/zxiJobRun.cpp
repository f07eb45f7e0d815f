// The side of zxiJob that the run uses: engine set-up, output questions and the way to the
// strategy.

#include "input/zxiEnumerations.h"
#include "job/zxiJob.h"
#include "job/zxiToolBuilder.h"
#include "report/zxaMessageReporter.h"
#include "strategies/zxiStrategyBase.h"

namespace {

constexpr double kDefaultCuttingFeed = 1000.0;

// The feeds differ so that the kind of a move can later be told from its feed.
void SetFeeds(zx5axParams& machParams, double cuttingFeed) {
  machParams.SetFeedRate(cuttingFeed);
  machParams.SetPlungeFeedRate(cuttingFeed + 500.0);
  machParams.SetRetractFeedRate(cuttingFeed + 1000.0);
  machParams.SetRapidFeedrate(cuttingFeed + 1500.0);
}

bool CanBeGougeChecked(ToolKind kind) {
  using enum ToolKind;
  return kind != Unknown && kind != CircleSegmentBarrel && kind != CircleSegmentLens &&
         kind != CircleSegmentOval && kind != CircleSegmentTaper;
}

}  // namespace

void zxiJob::ConfigureGeoLib(zxGeoLib& geoLib) {
  geoLib.GetMachParam().SetWorkPlane(GetWorkPlane());
  CreateToolFromJob({this, platform_, reporter_}, geoLib);
  SetFeeds(geoLib.GetMachParam(),
           Parameters().GetDoubleOr(keys::kToolFeedCutting, kDefaultCuttingFeed));
  GetStrategy()->Configure(geoLib);
}

bool zxiJob::IsThreeAxisOutput() const {
  const auto type = GetMultiAxisMachiningType(keys::kMultiAxisMachiningType, Parameters());
  return type == MultiAxisMachiningType::ThreeAxis || type == MultiAxisMachiningType::Polar;
}

bool zxiJob::RequiresXfkFiltering() const {
  const zxiJobNode params = Parameters();
  if (params.GetFlag(keys::kUseXFKSmoothing) && params.GetFlag(keys::kSmoothingFilter)) return true;
  const auto type = GetMultiAxisMachiningType(keys::kMultiAxisMachiningType, params);
  if (type == MultiAxisMachiningType::Polar && params.GetFlag(keys::kUsePolarRapidLinks)) {
    return true;
  }
  return params.GetFlag(keys::kPointStrippingFilter);
}

bool zxiJob::IsGougeCheckApplicable() const {
  const zxiStrategyBase* strategy = GetStrategy();
  return CanBeGougeChecked(DetectToolKind({this, platform_, reporter_})) &&
         GetRootNode().HasMember(keys::kSurface) && strategy->SupportsGougeCheck();
}

zxiStrategyBase* zxiJob::GetStrategy() const {
  if (!strategy_) reporter_->Fail(kErrorGeneral, "Unknown strategy");
  return strategy_.get();
}

void zxiJob::CheckCalculationReport(const zxGeoLib::zxCollisionsReport& report) {
  GetStrategy()->CheckCalculationReport(report);
}

bool zxiJob::UsesToolAxisLocking() const { return GetStrategy()->UsesToolAxisLocking(); }

bool zxiJob::OutputsContactNormals() const { return GetStrategy()->OutputsContactNormals(); }

bool zxiJob::StrategyGougeChecksDriveSets() const { return GetStrategy()->GougeChecksDriveSets(); }

void zxiJob::PostCalculate(zxGeoLib& geoLib, std::vector<zxiToolpathParameter>& parameters) {
  GetStrategy()->PostCalculate(geoLib, parameters);
}

zxiErrorTranslation zxiJob::MapErrorCode(int32_t code) const {
  try {
    return GetStrategy()->MapGeoLibErrorToMessage(code);
  } catch (const zxaException&) {
    return zxiErrorTranslation(zxiErrorTranslation::Kind::LibraryError);
  }
}
