// The part, its fixtures and its stock, and the heights and boundary of a single direction.

#include <algorithm>
#include <cmath>

#include "job/zxiJob.h"
#include "job/zxiModel.h"
#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/parsets/zxiParSetMultiAxis.h"
#include "strategies/parsets/zxiParSetRoughing.h"
#include "strategies/zxiFixtureBoxBuilder.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiStrategyThreePlusTwo.h"

namespace {

using Allowance = zx5axParams::StockRemainParams;
using Units = measures::zxUnitsFactory::Units;

enum class EngineAllowanceOn : int32_t { Part = 0, Fixture = 1 };
enum class EngineAllowanceKind : int32_t { Uniform = 0, RadialAndAxial = 1 };
enum class EngineHeights : int32_t { UserDefined = 1 };

constexpr double kStockClearancePercent = 100.0;
constexpr double kFixtureBelowStock = 10.0;

Allowance MakeAllowance(EngineAllowanceOn surfaces, const zxiExpected<double>& radial,
                        const zxiExpected<double>& axial, const zxaMessageReporter& reporter) {
  Allowance allowance(surfaces, Units::Metric);
  allowance.SetStockRemainType(EngineAllowanceKind::RadialAndAxial);
  if (radial && axial) {
    allowance.SetRadialOffset(*radial);
    allowance.SetAxialOffset(*axial);
  } else {
    reporter.OnWarning("Missing clearance values.");
  }
  return allowance;
}

// An empty stock box is handed on as it is, for the box builder to refuse: a fixture must never be
// dropped silently.
cadcam::zx3dBoundingBox FixtureBox(const cadcam::zx3dBoundingBox& stock, double top,
                                   double extension) {
  if (stock.IsEmpty()) return stock;
  const double bottom = std::min(stock.min.z, top) - kFixtureBelowStock;
  return {{stock.min.x - extension, stock.min.y - extension, bottom},
          {stock.max.x + extension, stock.max.y + extension, top}};
}

}  // namespace

void zxiStrategyThreePlusTwo::ConfigureModelAndStockAllowances(zxGeoLib& geoLib) const {
  if (!job_->GetRootNode().HasMember(keys::kSurface)) Fail("No model specified in jobfile.");
  const zxiModel& model = *job_->GetMainModel();
  zx5axParams& machining = geoLib.GetMachParam();

  for (uint32_t i = 0; i < model.CountMachiningSets(); ++i) {
    const Allowance allowance =
        MakeAllowance(EngineAllowanceOn::Part, model.GetMachiningSetRadialClearance(i),
                      model.GetMachiningSetAxialClearance(i), *reporter_);
    zxMeshArray meshes;
    model.GetMachiningSetMeshes(i, meshes);
    if (i == 0) {
      geoLib.SetMachiningSurfaces(meshes);
      machining.SetStockRemainType(EngineAllowanceKind::RadialAndAxial);
      machining.SetRadialOffset(allowance.GetRadialOffset());
      machining.SetAxialOffset(allowance.GetAxialOffset());
    } else {
      geoLib.AddAdditionalMachiningSurface(meshes);
      machining.AddAdditionalStockRemainParams(allowance);
    }
  }

  for (uint32_t i = 0; i < model.CountAvoidSets(); ++i) {
    const Allowance allowance =
        MakeAllowance(EngineAllowanceOn::Fixture, model.GetAvoidSetRadialClearance(i),
                      model.GetAvoidSetAxialClearance(i), *reporter_);
    zxMeshArray meshes;
    model.GetAvoidSetMeshes(i, meshes);
    geoLib.AddFixtureSurface(meshes);
    machining.AddFixtureStockRemainParams(allowance);
  }
}

void zxiStrategyThreePlusTwo::ConfigureStock(zxGeoLib& geoLib,
                                             cadcam::zx3dBoundingBox& stockBox) const {
  const zxiJobNode params = Parameters();
  const zxiMachParamAccessor engine(&geoLib);
  auto& mesh = engine.GetTriangleMeshParams();
  engine.GetStockParams().SetUseStockFlg(true);
  mesh.SetStockTolerance(job_->GetSurfaceTolerance());
  mesh.SetStockClearancePercent(kStockClearancePercent);

  const zxiParSetBasic basic(this);
  const auto diameter = basic.GetCutterDiameter();
  const auto tolerance = basic.GetCutTolerance();
  if (!diameter || !tolerance) Fail("Unable to calculate detection limit");
  mesh.GetMachiningAreaRoughingParams().SetDetectThickerThan(params.TryGetDoubleInRangeOr(
      keys::kDetectionLimit, zxiValueRange::ClosedOpen(0.0, *diameter / 2 - *tolerance),
      2 * *tolerance));
  mesh.SetStockHasUndercutsFlg(params.TryGetBoolOr(keys::kRestMaterialShadow, false));

  if (basic.HasRestSurfaces()) {
    basic.SetStockFromRestSurfaces(geoLib, stockBox);
  } else {
    const bool keepLowHeight = !zxiParSetMultiAxis(this).IsMultiAxis();
    zxiParSetRoughing(this).SetStockFromBoundaries(geoLib, keepLowHeight, stockBox);
  }
}

void zxiStrategyThreePlusTwo::ConfigureVirtualFixture(
    zxGeoLib& geoLib, const cadcam::zx3dBoundingBox& stockBox) const {
  const zxiJobNode params = Parameters();
  if (!params.GetFlag(keys::kVirtualFixtureEnabled)) return;
  const double top = params.TryGetDoubleOr(keys::kVirtualFixtureHeight, 0.0);
  const double extension = params.TryGetDoubleOr(keys::kVirtualFixtureExtension, 0.0);

  zxMeshArray fixture;
  fixture.AddMesh(*zxiFixtureBoxBuilder::BuildBoxMesh(
      FixtureBox(stockBox, top, extension), job_->GetWorkPlane(),
      zxiFixtureBoxBuilder::Mapping::RelativeToAbsolute));
  geoLib.AddFixtureSurface(fixture);

  Allowance none(EngineAllowanceOn::Fixture, Units::Metric);
  none.SetStockRemainType(EngineAllowanceKind::Uniform);
  none.SetStockRemain(0.0);
  geoLib.GetMachParam().AddFixtureStockRemainParams(none);
}

void zxiStrategyThreePlusTwo::ConfigureHeights(zxGeoLib& geoLib) const {
  auto& heights =
      zxiMachParamAccessor(&geoLib).GetTriangleMeshParams().GetMachiningAreaHeightsParams();
  heights.SetHeightsType(EngineHeights::UserDefined);
  heights.SetStartHeight(Parameters().TryGetDoubleOr(keys::kZHigh, 0.0));
  heights.SetEndHeight(Parameters().TryGetDoubleOr(keys::kZLow, 0.0));
}

void zxiStrategyThreePlusTwo::ConfigureBoundary(zxGeoLib& geoLib) const {
  switch (GetBoundaryMode(keys::kBoundaryMode, Parameters())) {
    case BoundaryMode::None:
      return;
    case BoundaryMode::Selection:
      return ConfigureBoundarySelection(geoLib);
    case BoundaryMode::Silhouette:
      return ConfigureBoundarySilhouette(geoLib);
    case BoundaryMode::Missing:
      return reporter_->OnWarning("Missing boundary mode. Defaulting to None.");
    default:
      return reporter_->OnWarning("Invalid boundary mode. Defaulting to None.");
  }
}

void zxiStrategyThreePlusTwo::ConfigureBoundarySelection(zxGeoLib& geoLib) const {
  const zxiParSetBasic basic(this);
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  geoLib.GetMachParam().SetUse2dContainmentFlg(true);
  mesh.SetSilhouetteContainmentFlg(false);

  zxCurvArray curves;
  basic.ReadBoundary3dCurves(curves);
  if (!curves.IsEmpty()) geoLib.Set2dContainmentCurves(curves);

  const auto contain = [&](EngineContainment side, double distance) {
    mesh.GetSharedMiscParams().SetOffset2dContainmentValue(distance);
    mesh.GetSharedMiscParams().SetOffset2dContainmentMethod(side);
  };
  const double offset = Parameters().GetDoubleOr(keys::kMachiningBoundaryOffset, 0.0);
  const double toolRadius = basic.GetCutterDiameter().value_or(0.0) / 2;
  switch (ReadBoundaryContainment()) {
    case BoundaryContainment::Center:
      // The engine offsets only the tool's edge, so an offset of its centre is given as that.
      return contain(SideOfOffset(offset), offset == 0.0 ? 0.0 : std::abs(offset) - toolRadius);
    case BoundaryContainment::Inside:
      return contain(EngineContainment::Inside, offset);
    case BoundaryContainment::Outside:
      return contain(EngineContainment::Outside, offset);
    default:
      return contain(EngineContainment::Center, offset);
  }
}

void zxiStrategyThreePlusTwo::ConfigureBoundarySilhouette(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  geoLib.GetMachParam().SetUse2dContainmentFlg(false);
  mesh.SetSilhouetteContainmentFlg(true);

  const double offset = params.GetDoubleOr(keys::kMachiningBoundaryOffset, 0.0);
  const double toolRadius = zxiParSetBasic(this).GetCutterDiameter().value_or(0.0) / 2;
  switch (ReadBoundaryContainment()) {
    case BoundaryContainment::Inside:
      mesh.SetSilhouetteStockRemain(-offset - toolRadius);
      break;
    case BoundaryContainment::Outside:
      mesh.SetSilhouetteStockRemain(offset + toolRadius);
      break;
    default:
      mesh.SetSilhouetteStockRemain(offset);
  }

  mesh.SetSilhouetteContainmentCreationType(
      params.TryGetBoolOr(keys::kMachiningBoundaryConfinesContactPoints, false)
          ? EngineSilhouette::ToolContact
          : EngineSilhouette::ToolCenter);
}

BoundaryContainment zxiStrategyThreePlusTwo::ReadBoundaryContainment() const {
  const auto containment = GetBoundaryContainment(keys::kBoundaryContainment, Parameters());
  if (containment == BoundaryContainment::Missing || containment == BoundaryContainment::Unlisted) {
    reporter_->OnWarning(
        "Missing or unrecognized boundary tool containment mode. Defaulting to center.");
  }
  return containment;
}
