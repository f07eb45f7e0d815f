#include "strategies/zxiStrategyMultiAxisRoughing.h"

#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/parsets/zxiParSetClearances.h"
#include "strategies/parsets/zxiParSetMultiAxis.h"
#include "strategies/parsets/zxiParSetRoughing.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiMessages.h"

namespace {

enum class EngineMultiAxisType : int32_t { Roughing = 0 };
enum class EngineLayers : int32_t { FromBottom = 0, FromTop = 1, Morph = 2 };

constexpr zxiValueRange kAngleDeviations = zxiValueRange::OpenClosed(0.0, 180.0);

}  // namespace

zxiStrategyMultiAxisRoughing::zxiStrategyMultiAxisRoughing(zxiJob* job, zxaPlatform* platform,
                                                           zxaMessageReporter* reporter)
    : zxiStrategyBase(job, platform, reporter, "Multi-axis Clearing") {}

void zxiStrategyMultiAxisRoughing::Configure(zxGeoLib& geoLib) {
  SetMethodAndPattern(geoLib);
  SetPartSurfaces(geoLib);
  SetFloorSurfaces(geoLib);
  SetCeilingSurfaces(geoLib);
  SetFixtureSurfaces(geoLib);
  SetCollisionChecks(geoLib);
  SetBoundary(geoLib);
  ApplyParameterSets(geoLib);
  SetStock(geoLib);
  DisableSpecialFeeds(geoLib);
  SetStepover(geoLib);
  SetStepdowns(geoLib);
  SetCorners(geoLib);
  SetSmoothing(geoLib);
  SetUndercuts(geoLib);
  SetDetectionLimit(geoLib);
  zxiParSetClearances(this).SetClearanceArea(zxiParSetMultiAxis(this), geoLib);
  SetAvoidPlunges(geoLib);
  SetRotaryAxis(geoLib);
}

zxiErrorTranslation zxiStrategyMultiAxisRoughing::MapGeoLibErrorToMessage(int32_t code) const {
  switch (code) {
    case 2852:
      return zxiErrorTranslation(zxiErrorTranslation::Kind::LibraryWarning);
    case 31228:
    case 35532:
      return zxiErrorTranslation(MsgSurfaceSelectionTooDetailed());
    case 34045:
      return zxiErrorTranslation(MsgMultiAxisClearingInputsFailed());
    case 34075:
      return zxiErrorTranslation(MsgFloorWallSurfacesFailed());
    case 35523:
      return zxiErrorTranslation(MsgFloorSurfacesLinkingFailed());
    case 35531:
      return zxiErrorTranslation(MsgFloorSurfacesBoundaryFailed());
    default:
      return zxiStrategyBase::MapGeoLibErrorToMessage(code);
  }
}

void zxiStrategyMultiAxisRoughing::SetMethodAndPattern(zxGeoLib& geoLib) const {
  const zxiMachParamAccessor engine(&geoLib);
  auto& clearing = engine.GetMultiaxisRoughingParams();
  engine.GetCalcMethodsParams().SetMethod(EngineMethod::MultiAxis);
  clearing.SetMachiningType(EngineMultiAxisType::Roughing);

  switch (GetCuttingMode(keys::kCuttingMode, Parameters())) {
    case CuttingMode::FromTop:
      clearing.SetPattern(EngineLayers::FromTop);
      break;
    case CuttingMode::Morph:
      clearing.SetPattern(EngineLayers::Morph);
      break;
    default:
      reporter_->OnWarning("Missing, unknown or unexpected cutting mode.");
      [[fallthrough]];
    case CuttingMode::FromBottom:
      clearing.SetPattern(EngineLayers::FromBottom);
  }

  const RoughingType type = GetRoughingType(keys::kRoughingType, Parameters());
  if (type != RoughingType::Offset && type != RoughingType::Adaptive)
    reporter_->OnWarning("Missing, unknown or unexpected roughing type.");
  clearing.SetRoughType(type == RoughingType::Adaptive ? EngineRoughType::Adaptive
                                                       : EngineRoughType::Offset);
}

void zxiStrategyMultiAxisRoughing::SetCollisionChecks(zxGeoLib& geoLib) const {
  auto& clearing = zxiMachParamAccessor(&geoLib).GetMultiaxisRoughingParams();
  clearing.SetCheckWithMachiningSurfacesFlg(true);
  const auto undercuts = GetMachineUndercutsMode(keys::kMachineUndercutsMode, Parameters());
  if (undercuts != MachineUndercutsMode::AllArea &&
      undercuts != MachineUndercutsMode::UndercutsOnly)
    clearing.SetCheckWithInProcessStockFlg(true);
  zxiParSetBasic(this).SetToolClearances(geoLib);
}

void zxiStrategyMultiAxisRoughing::ApplyParameterSets(zxGeoLib& geoLib) const {
  const zxiParSetBasic basic(this);
  const zxiParSetLinking linking(this);
  zxiParSetRoughing roughing(this);
  roughing.SetMultiAxisRampFallback(true);

  basic.SetCutTolerance(geoLib);
  basic.SetLinkDirectionAndSpiral(geoLib);
  basic.SetLinkByZLevel(geoLib);
  basic.SetStockFromRestSurfaces(geoLib);
  basic.SetRapidRetract(geoLib);
  zxiParSetMultiAxis(this).SetOutputType(geoLib);
  roughing.SetFeedRates(geoLib);
  linking.SetLinkDistances(geoLib);
  linking.DisableLinkSmoothing(geoLib);
  roughing.SetRoughingRamp(geoLib, basic);
  linking.SetAdaptiveRoughingLinks(geoLib);
  linking.SetAngleSteps(geoLib);
  linking.SetFirstEntryLastExitTypes(geoLib, /*entry=*/true, /*exit=*/true);
  roughing.SetRoughingLinks(geoLib, linking, RetractionMode::Standard);
}

void zxiStrategyMultiAxisRoughing::DisableSpecialFeeds(zxGeoLib& geoLib) const {
  geoLib.GetMachParam().GetFeedControlZoneParams().SetStatus(false);
  auto& linkFeeds = geoLib.GetMachParam().GetSpecialFeedRateForLinksParams();
  linkFeeds.SetFeedRateForAreaLinksFlg(false);
  linkFeeds.SetFeedRateForLinksBetweenSlicesFlg(false);
  linkFeeds.SetFeedRateForLinksBetweenRegionsFlg(false);
}

void zxiStrategyMultiAxisRoughing::SetStepover(zxGeoLib& geoLib) const {
  const zxiParSetRoughing roughing(this);
  const RoughingType type = roughing.GetRoughingType();
  if (type == RoughingType::Offset) zxiParSetBasic(this).SetStepover(geoLib);
  if (type == RoughingType::Adaptive) roughing.SetLoads(geoLib);
}

void zxiStrategyMultiAxisRoughing::SetStepdowns(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  const zxiParSetBasic basic(this);
  const zxiParSetRoughing roughing(this);
  auto& clearing = zxiMachParamAccessor(&geoLib).GetMultiaxisRoughingParams();
  auto& area = clearing.GetMachiningAreaRoughingParams();

  basic.SetMaximumStepdown(area);
  const double tolerance = basic.RequireCutTolerance();
  roughing.SetDepthStepDefaults(geoLib, area);
  roughing.SetFineStepdown(tolerance, geoLib, area);
  if (const auto limit =
          params.TryGetDoubleInRange(keys::kDetectionLimit, zxiValueRange::NonNegative()))
    area.SetDetectThickerThanOfIntermediateSlices(*limit);
  clearing.SetIntermediateSlicesMachiningOrder(EngineSliceOrder::Standard);
}

void zxiStrategyMultiAxisRoughing::SetCorners(zxGeoLib& geoLib) const {
  const double tolerance = zxiParSetBasic(this).RequireCutTolerance();
  const zxiParSetRoughing roughing(this);
  roughing.SetShortContourFilter(geoLib);
  if (roughing.GetRoughingType() == RoughingType::Offset) {
    roughing.SetCornerSmoothing(geoLib);
    roughing.SetCornerPegs(tolerance, geoLib);
  } else if (roughing.GetRoughingType() == RoughingType::Adaptive) {
    roughing.SetAdaptiveCuttingRadius(geoLib);
  }
}

void zxiStrategyMultiAxisRoughing::SetSmoothing(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  const zxiParSetBasic basic(this);
  zx5axParams& machining = geoLib.GetMachParam();
  zxiMachParamAccessor(&geoLib)
      .GetMultiaxisRoughingParams()
      .GetSharedMiscParams()
      .SetUseMinimumDistanceFlg(false);

  if (basic.IsSmoothingFilterOn()) {
    basic.SetSmoothingSpacing(geoLib);
    if (const auto angle =
            params.GetDoubleInRangeResult(keys::kSmoothingFilterMaxAngle, kAngleDeviations))
      machining.SetMaxAngleDeviation(*angle);
  }

  // The rotary axes keep to the angle whether or not the filter is on.
  const auto step =
      params.GetDoubleInRangeResult(keys::kSmoothingFilterMaxAngle, zxiValueRange::Positive());
  machining.SetRotationAxisMaxAngleStepFlg(step.HasValue());
  if (step) machining.SetRotationAxisMaxAngleStep(*step);
}

void zxiStrategyMultiAxisRoughing::SetUndercuts(zxGeoLib& geoLib) const {
  using enum MachineUndercutsMode;
  const zxiJobNode params = Parameters();
  if (GetRoughingType(keys::kRoughingType, params) == RoughingType::Adaptive ||
      zxiParSetMultiAxis(this).GetMachiningType() != MultiAxisMachiningType::FiveAxis)
    return;

  const auto mode = GetMachineUndercutsMode(keys::kMachineUndercutsMode, params);
  const auto code = ToEngineCode(mode, {{AllArea, 1}, {UndercutsOnly, 2}, {NonUndercut, 0}});
  if (!code) return reporter_->OnWarning("No or unknown machine undercuts mode");

  auto& clearing = zxiMachParamAccessor(&geoLib).GetMultiaxisRoughingParams();
  clearing.SetRoughingUndercutsMode(*code);
  if (mode != UndercutsOnly) return;
  if (const auto extension = params.TryGetDouble(keys::kExtendUndercutArea))
    clearing.SetExtendUndercuts(*extension);
}

void zxiStrategyMultiAxisRoughing::SetDetectionLimit(zxGeoLib& geoLib) const {
  if (const auto limit =
          Parameters().TryGetDoubleInRange(keys::kDetectionLimit, zxiValueRange::NonNegative()))
    zxiMachParamAccessor(&geoLib).GetMultiaxisRoughingParams().SetDetectThickerThan(*limit);
}

void zxiStrategyMultiAxisRoughing::SetAvoidPlunges(zxGeoLib& geoLib) const {
  if (const auto avoid = Parameters().GetBoolResult(keys::kAvoidPlunges))
    zxiMachParamAccessor(&geoLib).GetTriangleMeshParams().SetAvoidPlungeFlg(*avoid);
}

void zxiStrategyMultiAxisRoughing::SetRotaryAxis(zxGeoLib& geoLib) const {
  const zxiParSetMultiAxis multiAxis(this);
  if (multiAxis.GetMachiningType() != MultiAxisMachiningType::FourAxis) return;
  zxiMachParamAccessor(&geoLib).GetToolAxisControlParams().SetCur4AxisDef(MakeRotaryAxis());
  multiAxis.SetPointToolToRotaryAxis(geoLib, ToolAxisMode::Tilt);
}
