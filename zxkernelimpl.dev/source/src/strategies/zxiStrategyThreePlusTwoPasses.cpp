// The spacing and shape of the roughing passes, and the finishing pass after them.

#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/parsets/zxiParSetMultiAxis.h"
#include "strategies/parsets/zxiParSetRoughing.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiStrategyThreePlusTwo.h"

namespace {

enum class EngineFilteringMode : int32_t { Standard = 0 };
enum class EnginePointOutput : int32_t { FitArcs = 3, Standard = 4 };
enum class EngineArcPlane : int32_t { Standard = 0 };

constexpr zxiValueRange kArcFitFactors = zxiValueRange::Closed(0.1, 2.0);
constexpr double kDefaultArcFitFactor = 0.5;

constexpr double kDefaultFinishingStepoverPerDiameter = 0.1;
constexpr double kDefaultCompensationPerDiameter = 0.05;

}  // namespace

void zxiStrategyThreePlusTwo::ConfigureStepover(zxGeoLib& geoLib) const {
  const zxiParSetRoughing roughing(this);
  if (roughing.GetRoughingType() == RoughingType::Adaptive) {
    roughing.SetLoads(geoLib);
  } else {
    zxiParSetBasic(this).SetStepover(geoLib);
  }
}

void zxiStrategyThreePlusTwo::ConfigureContours(zxGeoLib& geoLib) const {
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  mesh.SetClosedOffsetFlg(!Parameters().TryGetBoolOr(keys::kOptimizeOpenPockets, false));
  mesh.SetFilteringMode(EngineFilteringMode::Standard);
  mesh.SetMinimumToolpathSegmentLengthInPercOfToolDiameter(0.0);
  zxiParSetRoughing(this).SetShortContourFilter(geoLib);
}

void zxiStrategyThreePlusTwo::ConfigurePassAngle(zxGeoLib& geoLib) const {
  if (const auto angle = Parameters().TryGetDouble(keys::kPassAngle))
    geoLib.GetMachParam().SetParallelMachAngleInYX(*angle);
}

void zxiStrategyThreePlusTwo::ConfigureStepdowns(zxGeoLib& geoLib) const {
  const zxiParSetBasic basic(this);
  const zxiParSetRoughing roughing(this);
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  auto& area = mesh.GetMachiningAreaRoughingParams();
  basic.SetMaximumStepdown(area);
  roughing.SetDepthStepDefaults(geoLib, area);
  roughing.SetFineStepdown(basic.RequireCutTolerance(), geoLib, area);

  const auto engagement =
      Parameters().TryGetDoubleInRange(keys::kMinimumAxialEngagement, zxiValueRange::NonNegative());
  area.SetMinDepthStepOfIntermediateSlicesFlg(engagement.has_value());
  if (engagement) area.SetMinDepthStepOfIntermediateSlices(*engagement);
  mesh.SetIntermediateSlicesMachiningOrder(EngineSliceOrder::Standard);
  ConfigureFlatAreas(geoLib);
}

void zxiStrategyThreePlusTwo::ConfigureFlatAreas(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  const auto machineFlats = params.TryGetBool(keys::kFlatAreaMachining);
  if (!machineFlats) return;
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  mesh.SetMachineFlatlandsFlg(*machineFlats);
  if (!*machineFlats) return;

  mesh.SetFlatlandToleranceFactor(1.0);
  if (const auto width =
          params.TryGetDoubleInRange(keys::kFlatMinThickness, zxiValueRange::NonNegative()))
    mesh.SetMinWidth(*width);
  mesh.SetMaxWidthFlg(false);
}

void zxiStrategyThreePlusTwo::ConfigureSmoothing(zxGeoLib& geoLib) const {
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  mesh.SetToolpathOutputType(EnginePointOutput::Standard);
  mesh.SetArcFitFactorFlg(false);
  mesh.SetArcFitLinksFlg(false);
  mesh.GetSharedMiscParams().SetUseMinimumDistanceFlg(false);
  geoLib.GetMachParam().SetDistanceFlag(false);

  const zxiParSetBasic basic(this);
  if (!basic.IsSmoothingFilterOn()) return;
  const zxiJobNode params = Parameters();
  const SmoothingFilterMode mode = GetSmoothingFilterMode(keys::kSmoothingFilterMode, params);
  if (params.GetFlag(keys::kUseXFKSmoothing) || mode == SmoothingFilterMode::Redistribute)
    return basic.SetSmoothingSpacing(geoLib);
  if (mode != SmoothingFilterMode::FitArcs) Fail("Invalid/Missing Smoothing mode");

  mesh.SetToolpathOutputType(EnginePointOutput::FitArcs);
  mesh.SetArcFitPlaneType(EngineArcPlane::Standard);
  mesh.SetArcFitFactorFlg(true);
  mesh.SetArcFitLinksFlg(true);
  mesh.SetArcFitFactor(params.TryGetDoubleInRangeOr(keys::kSmoothingFilterToleranceFactor,
                                                    kArcFitFactors, kDefaultArcFitFactor));
}

void zxiStrategyThreePlusTwo::ConfigureRoughingTypeDetails(zxGeoLib& geoLib) const {
  const zxiParSetRoughing roughing(this);
  if (roughing.GetRoughingType() != RoughingType::Adaptive) {
    const double tolerance = zxiParSetBasic(this).RequireCutTolerance();
    roughing.SetCornerSmoothing(geoLib);
    roughing.SetCornerPegs(tolerance, geoLib);
    return;
  }

  const zxiJobNode params = Parameters();
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  roughing.SetAdaptiveCuttingRadius(geoLib);
  mesh.SetThinWallRolloverFlg(params.TryGetBoolOr(keys::kThinWallRollover, true));
  mesh.SetAdaptiveRoughingOverMachineFlg(params.TryGetBoolOr(keys::kOverMachine, true));
  mesh.GetMachiningAreaRoughingParams().SetRemoveStockPillarsFlg(
      params.TryGetBoolOr(keys::kRemoveStockPillars, false));
}

void zxiStrategyThreePlusTwo::ConfigureFinishingPasses(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  const bool finish = params.TryGetBoolOr(keys::kDoFinishingPasses, false);
  mesh.SetFinalContourPassFlg(finish);
  if (!finish) return;

  const double diameter = zxiParSetBasic(this).GetCutterDiameter().value_or(0.0);
  mesh.SetSpacing(params.TryGetDoubleOr(keys::kMaximumFinishingStepover,
                                        kDefaultFinishingStepoverPerDiameter * diameter));
  if (!zxiParSetMultiAxis(this).IsMultiAxis()) ConfigureCompensation(geoLib, diameter);
}

void zxiStrategyThreePlusTwo::ConfigureCompensation(zxGeoLib& geoLib, double cutterDiameter) const {
  using enum FinishingCompensationType;
  const zxiJobNode params = Parameters();
  const auto type = GetFinishingCompensationType(keys::kFinishingCompensationType, params);
  if (type == Missing) return reporter_->OnWarning("No compensation type provided.");
  if (type == Unlisted) return reporter_->OnWarning("Unrecognized compensation type.");
  const auto code = ToEngineCode(type, {{Code0, 0}, {Code2, 2}, {Code3, 3}});
  if (!code) return reporter_->OnWarning("Unsupported compensation type.");

  auto& compensation =
      zxiMachParamAccessor(&geoLib).GetTriangleMeshParams().GetProfilePassCutterRadiusCompParams();
  compensation.SetCompensationType(*code);
  compensation.SetCompensationRadius(params.TryGetDoubleOr(
      keys::kCompensationDeltaRadius, kDefaultCompensationPerDiameter * cutterDiameter));
}

void zxiStrategyThreePlusTwo::ConfigureFinishingLeads(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  if (!params.GetFlag(keys::kDoFinishingPasses)) return;
  const auto diameter = zxiParSetBasic(this).GetCutterDiameter();
  if (!diameter) return;

  auto& leads = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams().GetProfilePassLeadsParams();
  if (const auto radius = params.TryGetDouble(keys::kLeadInRadius))
    leads.SetDiameterInPercOfToolDiameter(*radius * 100.0 / (*diameter / 2));
  if (const auto sweep = params.TryGetDouble(keys::kLeadInSweep)) leads.SetSweepAngle(*sweep);
  if (const auto length =
          params.TryGetDoubleInRange(keys::kLeadInDistance, zxiValueRange::Positive()))
    leads.SetExtensionLength(*length);
}
