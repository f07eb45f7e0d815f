#include "job/zxiJob.h"
#include "job/zxiModel.h"
#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/parsets/zxiParSetFloorAndPart.h"
#include "strategies/parsets/zxiParSetRoughing.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiStrategyMultiAxisRoughing.h"
#include "strategies/zxiSurfaceNormalsModifier.h"

void zxiStrategyMultiAxisRoughing::SetPartSurfaces(zxGeoLib& geoLib) const {
  if (const auto clearance = zxiParSetFloorAndPart(this).SetPartSurfaces(
          geoLib, {keys::kThicknessSetFloor},
          "Only the Floor surface group and one other surface group can be set to machine."))
    zxiMachParamAccessor(&geoLib).GetMultiaxisRoughingParams().SetPartStockToLeave(*clearance);
}

void zxiStrategyMultiAxisRoughing::SetFloorSurfaces(zxGeoLib& geoLib) const {
  if (const auto clearance =
          zxiParSetFloorAndPart(this).SetFloorSurfaces(geoLib, /*required=*/true))
    zxiMachParamAccessor(&geoLib).GetMultiaxisRoughingParams().SetFloorStockToLeave(*clearance);
}

void zxiStrategyMultiAxisRoughing::SetCeilingSurfaces(zxGeoLib& geoLib) const {
  zxSurfArray surfaces;
  job_->GetMainModel()->GetModelGroup3Surfaces(surfaces);
  if (surfaces.IsEmpty()) return;
  geoLib.SetCeilingSurfaces(surfaces);
  // Unlike the floor, the ceiling is turned over unless the job flips it.
  if (!Parameters().GetFlag(keys::kFlipCeilingNormals))
    zxiSurfaceNormalsModifier::ReverseSurfaces(*geoLib.GetCeilingSurfaces());
}

void zxiStrategyMultiAxisRoughing::SetFixtureSurfaces(zxGeoLib& geoLib) const {
  geoLib.DeleteFixtureSurfaces();
  zxiParSetFloorAndPart(this).RequireAtMostOneAvoidSet();

  const zxiModel& model = *job_->GetMainModel();
  zxMeshArray meshes;
  model.GetAllAvoidSetMeshes(meshes);
  if (meshes.IsEmpty()) return;
  geoLib.AddFixtureSurface(meshes);
  if (const auto clearance = model.GetAvoidSetClearance(0)) {
    zxiMachParamAccessor(&geoLib).GetMultiaxisRoughingParams().SetFixtureStockToLeave(*clearance);
  } else {
    reporter_->OnWarning("No fixture clearance given.");
  }
}

void zxiStrategyMultiAxisRoughing::SetBoundary(zxGeoLib& geoLib) const {
  const zxCurvArray curves = zxiParSetFloorAndPart(this).ReadSelectedBoundary();
  if (curves.IsEmpty()) return;

  const auto containment = GetBoundaryContainment(keys::kBoundaryContainment, Parameters());
  const bool inside = containment == BoundaryContainment::Inside;
  if (!inside && containment != BoundaryContainment::Center)
    reporter_->OnWarning("Missing or invalid containment mode. Defaulting to Center.");

  geoLib.GetMachParam().SetUse2dContainmentFlg(true);
  geoLib.Set2dContainmentCurves(curves);
  auto& shared = zxiMachParamAccessor(&geoLib).GetMultiaxisRoughingParams().GetSharedMiscParams();
  shared.SetOffset2dContainmentMethod(inside ? EngineContainment::Inside
                                             : EngineContainment::Center);
}

void zxiStrategyMultiAxisRoughing::SetStock(zxGeoLib& geoLib) const {
  const zxiMachParamAccessor engine(&geoLib);
  engine.GetStockParams().SetUseStockFlg(true);
  engine.GetTriangleMeshParams().SetStockTolerance(job_->GetSurfaceTolerance());
  engine.GetStockParams().SetStockDefTolerance(0.0);

  const zxiParSetBasic basic(this);
  if (basic.HasRestSurfaces()) {
    basic.SetStockFromRestSurfaces(geoLib);
  } else {
    zxiParSetRoughing(this).SetStockFromBoundaries(geoLib, /*keepLowHeight=*/true);
  }
}
