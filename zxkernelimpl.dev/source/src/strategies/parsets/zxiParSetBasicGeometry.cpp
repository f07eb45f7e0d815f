/*
 * Brings in the geometry that the job's root names by file: rest stock, machining boundaries and
 * edge curves. File names are resolved against the job's directory. Stock meshes are gathered into
 * one array, which widens the caller's box and then becomes the engine's stock, while curves are
 * appended to the caller's array and boundaries are closed there.
 */
#include "input/zxiCurveConversions.h"
#include "job/zxiJob.h"
#include "job/zxiModel.h"
#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/zxiEngineCodes.h"
#include "strategies/zxiMachParamAccessor.h"
#include "zxaPlatform.h"

namespace {

// Compared with a squared length, so ends up to 1e-12 apart count as meeting.
constexpr double kLargestSquaredGap = 1e-24;

// The line from the end of an open curve back to its start; null for a closed curve, and for a
// straight one, which cannot be closed.
zxiCurvePtr ClosingLine(const zxCurve& curve) {
  const std::vector<cadcam::zxPoint3d> points = GetCurveControlPoints(zxiCurvePtr(curve));
  // The size test must come first, since front() and back() need a non-empty vector. Two points
  // make a straight line, and closing it would just run back over it.
  if (points.size() <= 2 || (points.back() - points.front()).SquaredLength() <= kLargestSquaredGap)
    return {};
  // The order matters: the line starts where the curve ends, so it can be appended to it.
  return CreatePolylineCurve3d({points.back(), points.front()});
}

}  // namespace

bool zxiParSetBasic::HasRestSurfaces() const { return Root().HasMember(keys::kRestSurfaces); }

void zxiParSetBasic::SetStockFromRestSurfaces(zxGeoLib& geoLib) const {
  cadcam::zx3dBoundingBox unused;
  SetStockFromRestSurfaces(geoLib, unused);
}

void zxiParSetBasic::SetStockFromRestSurfaces(zxGeoLib& geoLib,
                                              cadcam::zx3dBoundingBox& box) const {
  reporter_->OnDebug("Configuring stock from rest surfaces.");
  // Returning here leaves the engine's stock flag and type as they were.
  if (!HasRestSurfaces()) {
    reporter_->OnDebug("No rest surfaces specified.");
    return;
  }

  const std::vector<pvString> files = Root().GetStringArray(keys::kRestSurfaces);
  const cadcam::zxCoordinateSystem workPlane = job_->GetWorkPlane();
  zxMeshArray meshes;
  for (const pvString& file : files)
    job_->GetModel(InJobFolder(file), zxiModelType::Stock)->GetAllGroupMeshes(meshes);
  WidenBox(box, meshes, workPlane);
  if (!meshes.IsEmpty()) geoLib.SetStockDefinition(meshes);

  auto& stock = zxiMachParamAccessor(&geoLib).GetStockParams();
  stock.SetUseStockFlg(true);
  stock.SetStockType(EngineStock::Meshes);
  reporter_->OnDebug("Rest surfaces have been set.");
}

void zxiParSetBasic::ReadBoundary3dCurves(zxCurvArray& curves) const {
  ReadRootCurves(keys::kBoundary3dPath, curves);
  bool closedAny = false;
  // The loop covers the whole array, so open curves that the caller had put in beforehand are
  // closed as well.
  for (size_t i = 0; i < curves.Size(); ++i) {
    zxCurve curve = curves.GetCurve(i);
    const zxiCurvePtr line = ClosingLine(curve);
    if (line.IsNull()) continue;
    curve += *line.get();
    // The line was joined to a local curve, so the result has to be stored back at its index.
    curves.SetCurve(i, curve);
    closedAny = true;
  }
  if (closedAny) reporter_->OnInfo("Open boundary curves were automatically closed.");
}

void zxiParSetBasic::ReadEdgeCurves(zxCurvArray& curves) const {
  ReadRootCurves(keys::kEdgesPath, curves);
}

void zxiParSetBasic::ReadRootCurves(const char* key, zxCurvArray& curves) const {
  // Both kinds of curve are optional: without the key the array is left unchanged.
  if (Root().HasMember(key)) job_->ReadCurveFile(GetRootPath(key), curves);
}

pvPath zxiParSetBasic::GetRootPath(const char* key) const {
  const auto name = Root().GetStringResult(key);
  return name ? InJobFolder(*name) : pvPath();
}

pvPath zxiParSetBasic::InJobFolder(const pvString& name) const {
  return job_->GetJobDirectory().join_path(platform_->MakePath(name).text());
}
