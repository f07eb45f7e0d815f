// The wall, its floor and guide curves, and the surfaces that the tool is checked against.

#include <zxgeolib/zxCurveArrayUtils.h>

#include "input/zxiEnumerations.h"
#include "job/zxiJob.h"
#include "job/zxiModel.h"
#include "report/zxaMessageReporter.h"
#include "strategies/zxiEngineCodes.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiStrategySwarf.h"

namespace {

enum class EngineFloorTracking : int32_t { On = 0, Off = 1 };
enum class EngineRelinkToolParts : int32_t { Standard = 1 };

constexpr double kDefaultJoinTolerance = 0.001;

}  // namespace

void zxiStrategySwarf::ConfigureGeometry(zxGeoLib& geoLib) const {
  CheckMachiningSetNames();
  const bool hasDriveSurfaces = ConfigureDriveSurfaces(geoLib);
  ConfigureFloorSurfaces(geoLib);
  const bool hasGuideCurves = ConfigureGuideCurves(geoLib);

  auto& swarf = zxiMachParamAccessor(&geoLib).GetSwarfParams();
  swarf.SetSwarfSurfsFlg(hasDriveSurfaces);
  swarf.SetAutomaticCurveDetectionFlg(!hasGuideCurves);
  if (!hasDriveSurfaces && !hasGuideCurves) Fail("No machining geometry specified.");
}

void zxiStrategySwarf::CheckMachiningSetNames() const {
  const zxiModel& model = *job_->GetMainModel();
  for (uint32_t i = 0; i < model.CountMachiningSets(); ++i) {
    const pvString name = model.GetMachiningSetName(i);
    if (name != keys::kThicknessSetDrive && name != keys::kThicknessSetAdjacent &&
        name != keys::kThicknessSetFloor)
      Fail("Unexpected touch surface set specified.");
  }
}

bool zxiStrategySwarf::ConfigureDriveSurfaces(zxGeoLib& geoLib) const {
  const zxiModel& model = *job_->GetMainModel();
  const auto clearance = model.GetThicknessSetClearance(keys::kThicknessSetDrive);
  geoLib.GetMachParam().SetStockRemain(clearance.GetValueOr(0.0));

  zxMeshArray meshes;
  model.GetThicknessSetMeshes(keys::kThicknessSetDrive, meshes);
  if (meshes.IsEmpty()) return false;
  zxSurfArray surfaces;
  model.GetThicknessSetSurfaces(keys::kThicknessSetDrive, surfaces);
  geoLib.SetMachiningSurfaces(meshes);
  geoLib.SetDriveSurfArray(surfaces);
  if (!clearance) {
    reporter_->OnWarning(
        "Expected a single clearance value for swarf group, clearance will not be set.");
  }
  return true;
}

void zxiStrategySwarf::ConfigureFloorSurfaces(zxGeoLib& geoLib) const {
  const zxiModel& model = *job_->GetMainModel();
  auto& swarf = zxiMachParamAccessor(&geoLib).GetSwarfParams();
  const auto clearance = model.GetThicknessSetClearance(keys::kThicknessSetFloor);
  swarf.SetFloorClearance(clearance.GetValueOr(0.0));

  zxMeshArray meshes;
  model.GetThicknessSetMeshes(keys::kThicknessSetFloor, meshes);
  if (meshes.IsEmpty()) return;
  geoLib.SetSwarfMillFloorSurfaces(meshes);
  swarf.SetCompensateToFloorSurfsFlg(true);
  if (!clearance) {
    reporter_->OnWarning(
        "Expected a single clearance value for floor group, clearance will not be set.");
  }
}

bool zxiStrategySwarf::ConfigureGuideCurves(zxGeoLib& geoLib) const {
  const zxiJobNode root = job_->GetRootNode();
  if (!root.HasMember(keys::kSwarfUpperGuideCurvePath) ||
      !root.HasMember(keys::kSwarfLowerGuideCurvePath))
    return false;

  zxCurvArray upper;
  zxCurvArray lower;
  job_->ReadCurveFile(GetRootPath(keys::kSwarfUpperGuideCurvePath), upper);
  job_->ReadCurveFile(GetRootPath(keys::kSwarfLowerGuideCurvePath), lower);
  if (upper.IsEmpty() || lower.IsEmpty()) Fail("Error reading guide curves.");

  const double tolerance = Parameters().TryGetDoubleInRangeOr(
      keys::kSurfaceTolerance, zxiValueRange::Positive(), kDefaultJoinTolerance);
  zxCurveArrayUtils::ConcatenateCurves(upper, tolerance);
  zxCurveArrayUtils::ConcatenateCurves(lower, tolerance);
  if (upper.Size() > 1) Fail("Upper guide curve is not a single continuous curve.");
  if (lower.Size() > 1) Fail("Lower guide curve is not a single continuous curve.");

  geoLib.SetUpperEdgeCurve(upper.GetCurve(0));
  geoLib.SetLowerEdgeCurve(lower.GetCurve(0));
  return true;
}

void zxiStrategySwarf::ConfigureMachiningSide(zxGeoLib& geoLib) const {
  using enum SwarfMachiningSide;
  const zxiJobNode params = Parameters();
  auto& swarf = zxiMachParamAccessor(&geoLib).GetSwarfParams();
  swarf.SetSwapCurvesFlg(params.TryGetBoolOr(keys::kFlipTopBottom, false));

  if (const auto side =
          ToEngineCode(GetSwarfMachiningSide(keys::kSwarfMachiningSide, params), {{Automatic, 5},
                                                                                  {FrontSide, 6},
                                                                                  {BackSide, 7},
                                                                                  {Inside, 2},
                                                                                  {Outside, 3},
                                                                                  {Left, 0},
                                                                                  {Right, 1}})) {
    swarf.SetCuttingSide(*side);
  } else {
    reporter_->OnWarning("Missing or unknown machining side. Using default.");
  }

  if (const auto track = params.GetBoolResult(keys::kSwarfTrackFloor)) {
    swarf.SetSwarfDropToolToFloor(*track ? EngineFloorTracking::On : EngineFloorTracking::Off);
  } else if (geoLib.AreSwarfMillFloorSurfacesPresent()) {
    reporter_->OnWarning(track.GetError().GetMessage());
  }
}

void zxiStrategySwarf::ConfigureTiltLines(zxGeoLib& geoLib) const {
  zxCurvArray lines;
  if (job_->GetRootNode().HasMember(keys::kSwarfTiltLinesPath)) {
    job_->ReadCurveFile(GetRootPath(keys::kSwarfTiltLinesPath), lines);
    if (lines.IsEmpty()) reporter_->OnWarning("No tilt lines were found.");
  }
  zxiMachParamAccessor(&geoLib).GetSwarfParams().SetSupportByTiltLinesFlg(!lines.IsEmpty());
  if (!lines.IsEmpty()) geoLib.SetSwarfMillSyncLines(lines);
}

void zxiStrategySwarf::ConfigureCollisionHandling(zxGeoLib& geoLib) const {
  using enum CollisionHandling;
  const zxiJobNode params = Parameters();
  const CollisionHandling handling = GetCollisionHandling(keys::kCollisionHandling, params);
  if (handling == Unlisted)
    reporter_->OnWarning("Invalid collision handling method. Default to no degouging");
  const auto code = ToEngineCode(handling, {{Degouge, 0}, {Balance, 1}, {BalanceAllowance, 2}});
  if (!code) return;

  auto& swarf = zxiMachParamAccessor(&geoLib).GetSwarfParams();
  swarf.SetCheckSwarfSurfacesForDegouge(true);
  zxMeshArray adjacent;
  job_->GetMainModel()->GetThicknessSetMeshes(keys::kThicknessSetAdjacent, adjacent);
  if (!adjacent.IsEmpty()) {
    geoLib.SetSwarfMillAdditionalCheckSurfacesForDegouging(adjacent);
    swarf.SetCheckAdditionalCheckSurfacesForDegouge(true);
  }

  swarf.SetGougeAndExcessHandling(*code);
  if (handling == Balance) return;
  if (handling == BalanceAllowance) {
    if (const auto excess =
            params.TryGetDoubleInRange(keys::kExcessMaterialAllowed, zxiValueRange::Positive()))
      swarf.SetExcessMaterialAllowance(*excess);
  }
  if (const auto gouge =
          params.TryGetDoubleInRange(keys::kGougeAllowance, zxiValueRange::Positive()))
    swarf.SetGougeAllowanceTolerance(*gouge);
}

void zxiStrategySwarf::ConfigureRelinkCheckSurfaces(zxGeoLib& geoLib) const {
  const zxiModel& model = *job_->GetMainModel();
  auto& swarf = zxiMachParamAccessor(&geoLib).GetSwarfParams();
  zxMeshArray avoided;
  model.GetAllAvoidSetMeshes(avoided);
  if (!avoided.IsEmpty()) {
    swarf.SetCheckAdditionalCheckSurfacesForRelink(true);
    geoLib.SetSwarfMillAdditionalCheckSurfacesForRelinking(avoided);
    swarf.SetCheckFacesClearanceForRelink(model.GetAvoidClearance());
  }
  swarf.SetCheckSwarfSurfacesForRelink(true);
  swarf.SetToolPartsToCollisionCheckForRelinking(EngineRelinkToolParts::Standard);
  swarf.SetCheckSwarfSurfacesForRetract(false);
  swarf.SetCheckAdditionalCheckSurfacesForRetract(false);
}
