#include "job/zxiJob.h"
#include "job/zxiModel.h"
#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/parsets/zxiParSetFloorAndPart.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiStrategyMultiAxisFinishing.h"

namespace {

enum class EngineFinishingArea : int32_t { Boundary = 1, Rest = 2 };

// The collision check that goes with the third set of check surfaces.
constexpr size_t kAvoidCheck = 2;

}  // namespace

void zxiStrategyMultiAxisFinishing::ConfigurePartSurfaces(zxGeoLib& geoLib) const {
  if (const auto clearance = zxiParSetFloorAndPart(this).SetPartSurfaces(
          geoLib, {keys::kThicknessSetFloor, keys::kThicknessSetWall},
          "Only the Floor surface group, the Wall surface group and one other surface group can be "
          "set to machine."))
    zxiMachParamAccessor(&geoLib).GetWaflParams().SetPartClearance(*clearance);
}

void zxiStrategyMultiAxisFinishing::ConfigureFloorSurfaces(zxGeoLib& geoLib) const {
  const bool morphsToFloor =
      FinishingType() == MultiAxisFinishingType::Wall &&
      GetFinishingCuttingMode(keys::kCuttingMode, Parameters()) == FinishingCuttingMode::Morph;
  const bool required = FinishingType() == MultiAxisFinishingType::Floor || morphsToFloor;
  if (const auto clearance = zxiParSetFloorAndPart(this).SetFloorSurfaces(geoLib, required))
    zxiMachParamAccessor(&geoLib).GetWaflParams().SetFloorStockToLeave(*clearance);
}

void zxiStrategyMultiAxisFinishing::ConfigureWallSurfaces(zxGeoLib& geoLib) const {
  const zxiModel& model = *job_->GetMainModel();
  zxSurfArray walls;
  model.GetThicknessSetSurfaces(keys::kThicknessSetWall, walls);
  if (!walls.IsEmpty()) {
    geoLib.SetWallSurfacesAsNURBS(walls);
  } else if (FinishingType() != MultiAxisFinishingType::Floor) {
    Fail("No wall surfaces given.");
  }

  if (const auto clearance = model.GetThicknessSetClearance(keys::kThicknessSetWall)) {
    zxiMachParamAccessor(&geoLib).GetWaflParams().SetWallStockToLeave(*clearance);
  } else if (!walls.IsEmpty()) {
    reporter_->OnWarning("No wall clearance given.");
  }
}

void zxiStrategyMultiAxisFinishing::ConfigureCeilingSurfaces(zxGeoLib& geoLib) const {
  if (!job_->GetRootNode().HasMember(keys::kCeilingSurfacesPath)) return;
  zxSurfArray surfaces;
  job_->GetModel(GetRootPath(keys::kCeilingSurfacesPath), zxiModelType::Machining)
      ->GetAllGroupSurfaces(surfaces);
  if (surfaces.IsEmpty()) return reporter_->OnWarning("No ceiling surfaces given.");
  geoLib.SetCeilingSurfaces(surfaces);
}

void zxiStrategyMultiAxisFinishing::ConfigureRestContainmentInput(zxGeoLib& geoLib) const {
  zxCurvArray curves;
  for (const pvString& file : job_->GetRootNode().GetStringArrayOr(keys::kRestContainmentPaths, {}))
    job_->ReadCurveFile(zxiParSetBasic(this).InJobFolder(file), curves);

  if (!curves.IsEmpty()) {
    zxiMachParamAccessor(&geoLib).GetWaflParams().SetContainmentType(EngineFinishingArea::Rest);
    geoLib.Set2dContainmentCurves(curves);
  } else if (FinishingType() == MultiAxisFinishingType::Rest) {
    Fail("No rest material specified.");
  }
}

void zxiStrategyMultiAxisFinishing::ConfigureGuideCurves(zxGeoLib& geoLib) const {
  zxCurvArray curves;
  zxiParSetBasic(this).ReadEdgeCurves(curves);
  if (curves.IsEmpty()) Fail("Error reading guide curves.");
  geoLib.SetDriveCurves(curves);
}

void zxiStrategyMultiAxisFinishing::ConfigureAvoidSet(zxGeoLib& geoLib) const {
  const zxiModel& model = *job_->GetMainModel();
  zxiParSetFloorAndPart(this).RequireAtMostOneAvoidSet();
  if (model.CountAvoidSets() == 1 && model.IsAvoidSetEmpty(0))
    reporter_->OnWarning("No surfaces in avoid surface set");

  zxMeshArray meshes;
  model.GetAllAvoidSetMeshes(meshes);
  auto& check = zxiMachParamAccessor(&geoLib).GetCollCtrlParams().GetOperations()[kAvoidCheck];
  check.SetEnabledFlg(!meshes.IsEmpty());
  if (meshes.IsEmpty()) return;

  geoLib.SetCheckSurfArray3(meshes);
  const double clearance = model.GetAvoidClearance();
  check.SetCheckSurfacesClearance(clearance);
  check.SetDriveSurfacesClearance(clearance);
}

// The engine has one containment, so a selected boundary takes the place of any rest containment.
void zxiStrategyMultiAxisFinishing::ConfigureBoundary(zxGeoLib& geoLib) const {
  const zxCurvArray curves = zxiParSetFloorAndPart(this).ReadSelectedBoundary();
  if (curves.IsEmpty()) return;
  zxiMachParamAccessor(&geoLib).GetWaflParams().SetContainmentType(EngineFinishingArea::Boundary);
  geoLib.Set2dContainmentCurves(curves);
}
