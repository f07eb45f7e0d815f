// The tool directions: one, or several that the engine searches for or the job gives.

#include <algorithm>
#include <cmath>

#include "job/zxiJob.h"
#include "job/zxiModel.h"
#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/parsets/zxiParSetMultiAxis.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiStrategyThreePlusTwo.h"

namespace {

enum class EngineDirections : int32_t { Automatic = 0, SemiAutomatic = 1, Manual = 2 };
enum class EngineDepthLimit : int32_t { Standard = 1 };

constexpr zxiValueRange kSearchIncrements = zxiValueRange::Closed(1.0, 90.0);
constexpr zxiValueRange kSearchTilts = zxiValueRange::Closed(5.0, 90.0);

}  // namespace

void zxiStrategyThreePlusTwo::ConfigureDirections(zxGeoLib& geoLib) const {
  using enum MultiAxisMachiningType;
  const MultiAxisMachiningType type = zxiParSetMultiAxis(this).GetMachiningType();
  if (type == Missing || type == Unlisted) Fail("No or unknown multiAxisMachiningType type");
  if (type == FourAxis) Fail("Four axis is not available for 3+2 roughing.");

  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  mesh.SetMultipleDirectionsFlg(type == FiveAxis);
  if (type != FiveAxis) return;
  ConfigureToolAxisMode(geoLib);

  const auto depth =
      Parameters().GetDoubleInRangeResult(keys::kLimitDirectionDepth, zxiValueRange::Positive());
  auto& heights = mesh.GetMachiningAreaHeightsParams();
  heights.SetLimitHeightFlg(depth.HasValue());
  if (!depth) return;
  heights.SetLimitHeightMode(EngineDepthLimit::Standard);
  heights.SetLimitHeight(*depth);
}

void zxiStrategyThreePlusTwo::ConfigureToolAxisMode(zxGeoLib& geoLib) const {
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  switch (GetThreePlusTwoToolAxisMode(keys::kToolAxisMode, Parameters())) {
    case ThreePlusTwoToolAxisMode::Automatic:
      mesh.SetMultipleMachiningDirectionsMode(EngineDirections::Automatic);
      ConfigureSearchAngles(geoLib);
      break;
    case ThreePlusTwoToolAxisMode::SemiAutomatic:
      mesh.SetMultipleMachiningDirectionsMode(
          HasMachiningDirections() ? EngineDirections::SemiAutomatic : EngineDirections::Automatic);
      ConfigureSearchAngles(geoLib);
      if (HasMachiningDirections()) SetMachiningDirections(geoLib);
      break;
    case ThreePlusTwoToolAxisMode::Manual:
      mesh.SetMultipleMachiningDirectionsMode(EngineDirections::Manual);
      if (!HasMachiningDirections()) Fail("Manual direction mode set but no directions specified");
      SetMachiningDirections(geoLib);
      break;
    default:
      Fail("Missing or unknown toolAxisMode for automatic 3+2");
  }
}

void zxiStrategyThreePlusTwo::ConfigureSearchAngles(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  if (const auto step = params.TryGetDoubleInRange(keys::kSearchAngleIncrement, kSearchIncrements))
    mesh.SetSearchAngleIncrement(static_cast<int>(std::round(*step)));
  ConfigureMaxStockToLeave(geoLib);
  if (const auto tilt = params.TryGetDoubleInRange(keys::kMaximumSearchTiltAngle, kSearchTilts))
    mesh.SetMaxTiltRange(*tilt);
}

// The search ends when no more than this is left, so it must exceed what is left on purpose.
void zxiStrategyThreePlusTwo::ConfigureMaxStockToLeave(zxGeoLib& geoLib) const {
  const zxiModel& model = *job_->GetMainModel();
  zxiExpected<double> radial;
  zxiExpected<double> axial;
  if (model.CountMachiningSets() > 0) {
    radial = model.GetMachiningSetRadialClearance(0);
    axial = model.GetMachiningSetAxialClearance(0);
  }
  const auto tolerance = zxiParSetBasic(this).GetCutTolerance();
  if (!radial || !axial || !tolerance) {
    reporter_->OnWarning(
        "Missing clearance values or tolerance. Max Stock to Leave will not be set");
    return;
  }

  const double intended = std::max(*radial, *axial) + *tolerance;
  if (const auto stock = Parameters().TryGetDoubleInRange(keys::kMaxStockToLeave,
                                                          zxiValueRange::GreaterThan(intended)))
    zxiMachParamAccessor(&geoLib).GetTriangleMeshParams().SetMaxStockToLeave(*stock);
}

bool zxiStrategyThreePlusTwo::HasMachiningDirections() const {
  return !Parameters().GetPoint3dArrayOr(keys::kMachiningDirections, {}).empty();
}

void zxiStrategyThreePlusTwo::SetMachiningDirections(zxGeoLib& geoLib) const {
  const cadcam::zxCoordinateSystem workPlane = job_->GetWorkPlane();
  auto directions = Parameters().GetPoint3dArrayOr(keys::kMachiningDirections, {});
  for (cadcam::zxPoint3d& direction : directions)
    direction = workPlane.AbsoluteDirToRelativeDir(direction);
  zxiMachParamAccessor(&geoLib).GetTriangleMeshParams().SetMachiningDirectionsForMesh(directions);
}
