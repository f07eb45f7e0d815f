#include "strategies/zxiStrategyThreePlusTwo.h"

#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/parsets/zxiParSetClearances.h"
#include "strategies/parsets/zxiParSetMultiAxis.h"
#include "strategies/parsets/zxiParSetRoughing.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiResearchSettings.h"

namespace {

enum class EngineDirectionLink : int32_t { Standard = 0 };
enum class EngineDirectionLinkOrientation : int32_t { Standard = 0 };
enum class EngineMeshPattern : int32_t { Roughing = 0 };
enum class EngineProfilePassOrder : int32_t { Standard = 0 };
enum class EngineFeedDistance : int32_t { Standard = 0 };
enum class EngineAutomaticHeights : int32_t { Standard = 1 };

constexpr double kStartPointShiftPercent = 50.0;
constexpr double kLeadOutRadiusPercent = 50.0;

}  // namespace

zxiStrategyThreePlusTwo::zxiStrategyThreePlusTwo(zxiJob* job, zxaPlatform* platform,
                                                 zxaMessageReporter* reporter)
    : zxiStrategyBase(job, platform, reporter, "3+2 Clearing") {}

void zxiStrategyThreePlusTwo::Configure(zxGeoLib& geoLib) {
  zxiMachParamAccessor(&geoLib).GetCalcMethodsParams().SetMethod(EngineMethod::MeshRoughing);
  ConfigureRoughType(geoLib);
  ConfigureModelAndStockAllowances(geoLib);
  ConfigureDirections(geoLib);
  ApplyParameterSets(geoLib);
  ConfigureClearancePlane(geoLib);
  ConfigureLinkMoves(geoLib);
  ConfigureStepover(geoLib);
  ConfigureContours(geoLib);
  ConfigureRetraction(geoLib);

  cadcam::zx3dBoundingBox stockBox;
  ConfigureStock(geoLib, stockBox);
  ConfigureVirtualFixture(geoLib, stockBox);

  ConfigureFeedsAndRamp(geoLib);
  ConfigureHolderCollisionControl(geoLib);
  ConfigurePassAngle(geoLib);
  ConfigureStepdowns(geoLib);
  ConfigureSmoothing(geoLib);
  ConfigureRoughingTypeDetails(geoLib);
  if (!zxiParSetMultiAxis(this).IsMultiAxis()) {
    ConfigureHeights(geoLib);
    ConfigureBoundary(geoLib);
  }
  ConfigureFinishingPasses(geoLib);
  ApplyFixedSettings(geoLib);
  ConfigureFinishingLeads(geoLib);
  SetResearchSettings(geoLib, {"FixturesClearanceHeight = 0\n", "3Plus2ConnectionRetract = 0\n",
                               "3Plus2ConnectionApproach = 0\n"});
}

bool zxiStrategyThreePlusTwo::UsesToolAxisLocking() const {
  return zxiParSetMultiAxis(this).GetMachiningType() == MultiAxisMachiningType::FiveAxis;
}

void zxiStrategyThreePlusTwo::ConfigureRoughType(zxGeoLib& geoLib) const {
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  switch (GetRoughingType(keys::kRoughingType, Parameters())) {
    case RoughingType::Parallel:
      return mesh.SetRoughType(EngineRoughType::Parallel);
    case RoughingType::Offset:
      return mesh.SetRoughType(EngineRoughType::Offset);
    case RoughingType::Adaptive:
      return mesh.SetRoughType(EngineRoughType::Adaptive);
    default:
      Fail("No or unknown threePlusTwoType type");
  }
}

void zxiStrategyThreePlusTwo::ApplyParameterSets(zxGeoLib& geoLib) const {
  const zxiParSetBasic basic(this);
  basic.SetCutTolerance(geoLib);
  basic.SetLinkDirectionAndSpiral(geoLib);
  basic.SetLinkByZLevel(geoLib);
  basic.SetRapidRetract(geoLib);
  basic.SetEntryPosition(geoLib);
  zxiParSetClearances(this).SetClearanceArea(zxiParSetMultiAxis(this), geoLib);
}

// This method retracts to a plane, or with five axes to a sphere, and never chooses by itself.
void zxiStrategyThreePlusTwo::ConfigureClearancePlane(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  zxLinkParams& links = zxiMachParamAccessor(&geoLib).GetLinkParams();
  const bool multiAxis = zxiParSetMultiAxis(this).IsMultiAxis();
  const ClearanceAreaType area = GetClearanceAreaType(keys::kClearanceAreaType, params);
  if (multiAxis && area == ClearanceAreaType::Sphere) {
    links.SetClearanceAxis(EngineAxis::Z);
    return;
  }

  if (area != ClearanceAreaType::Plane) {
    reporter_->OnWarning(multiAxis
                             ? "Missing or invalid clearance area type. Defaulting to plane."
                             : "Clearance Area Type must be planar. Changing it to make it so.");
  }
  links.SetClearanceType(EngineClearanceArea::Plane);
  if (GetClearanceAreaValueMode(keys::kClearanceAreaOrientationMode, params) ==
      ClearanceAreaValueMode::Automatic)
    links.SetClearanceAxis(EngineAxis::Z);
  links.SetUseLocalizedClearancePlaneFlg(true);
}

void zxiStrategyThreePlusTwo::ConfigureLinkMoves(zxGeoLib& geoLib) const {
  const zxiParSetLinking linking(this);
  linking.SetLinkDistances(geoLib);
  linking.SetFirstEntryLastExitTypes(geoLib, /*entry=*/true, /*exit=*/true);
  linking.DisableLinkSmoothing(geoLib);
  linking.SetAllowToolOutsideStock(geoLib);
  linking.SetAdaptiveRoughingLinks(geoLib);
}

void zxiStrategyThreePlusTwo::ConfigureRetraction(zxGeoLib& geoLib) const {
  zxiParSetRoughing(this).SetRoughingLinks(geoLib, zxiParSetLinking(this),
                                           RetractionMode::Standard);
  zxLinkParams& links = zxiMachParamAccessor(&geoLib).GetLinkParams();
  links.SetLinksBetweenToolAxisType(EngineDirectionLink::Standard);
  links.SetLinksBetweenToolAxisOrientation(EngineDirectionLinkOrientation::Standard);
}

void zxiStrategyThreePlusTwo::ConfigureFeedsAndRamp(zxGeoLib& geoLib) const {
  const zxiParSetRoughing roughing(this);
  roughing.SetFeedRates(geoLib);
  roughing.SetRoughingRamp(geoLib, zxiParSetBasic(this));
}

void zxiStrategyThreePlusTwo::ConfigureHolderCollisionControl(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  auto& holder =
      zxiMachParamAccessor(&geoLib).GetTriangleMeshParams().GetDynamicHolderCollCtrlParams();
  holder.SetCheckWithMachiningSurfacesFlg(true);
  holder.SetCheckWithInProcessStockFlg(GetRoughingType(keys::kRoughingType, params) !=
                                           RoughingType::Parallel ||
                                       params.GetFlag(keys::kDoFinishingPasses));

  const zxiToolClearances clearances = zxiParSetBasic(this).ReadToolClearances();
  if (clearances.shaft) holder.SetShaftClearance(*clearances.shaft);
  if (clearances.arbor) holder.SetArborClearance(*clearances.arbor);
  if (clearances.holder) holder.SetHolderClearance(*clearances.holder);
}

void zxiStrategyThreePlusTwo::ApplyFixedSettings(zxGeoLib& geoLib) const {
  const zxiMachParamAccessor engine(&geoLib);
  geoLib.GetMachParam().SetRapidApproachFlg(false);
  geoLib.GetMachParam().SetIntermediateSlicesFeedRateFlg(false);

  auto& mesh = engine.GetTriangleMeshParams();
  mesh.SetPattern(EngineMeshPattern::Roughing);
  mesh.GetMachiningAreaUndercutsParams().SetUndercutsFlg(false);
  mesh.GetMachiningAreaRoughingParams().SetRestRoughingFlg(false);
  mesh.SetFixtureCurvesFlg(false);
  mesh.SetDraftAngle(0.0);
  mesh.SetReverseCuttingOrderFlg(false);
  mesh.GetSharedMiscParams().SetMaintainCuttingDirectionForClosedCutsFlg(true);
  mesh.SetProfilePassMachiningOrder(EngineProfilePassOrder::Standard);
  mesh.SetLinksStartPointsFlg(true);
  mesh.SetLinksStartPointsShiftDistanceFactor(kStartPointShiftPercent);
  mesh.SetUseDrillPositionsFlg(false);
  mesh.SetUseLeadOutsFlg(true);
  mesh.SetLeadOutsRadiusFactor(kLeadOutRadiusPercent);
  mesh.GetMachiningAreaHeightsParams().SetAutomaticHeightsType(EngineAutomaticHeights::Standard);
  mesh.SetOptimizeLeadAndLinkDistancesFlg(false);

  zxLinkParams& links = engine.GetLinkParams();
  links.SetSkipDefaultFallBackSequenceFlg(false);
  links.SetRetractAfterMaxDepthFlg(false);
  links.SetFeedDistanceMode(EngineFeedDistance::Standard);
  links.SetRadialFeedClearance(0.0);
  links.SetRadialRapidClearance(0.0);

  // Within each of its directions the tool moves in three axes.
  engine.GetToolAxisControlParams().SetCurOutputType(EngineOutput::ThreeAxis);
}
