// Which edges are deburred, and into what shape.

#include "input/zxiCurvePtr.h"
#include "job/zxiJob.h"
#include "report/zxaMessageReporter.h"
#include "stock/zxiStockBoundaries.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/zxiAxes.h"
#include "strategies/zxiEngineCodes.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiStrategyDeburring.h"

namespace {

enum class EngineInnerCorners : int32_t { Trim = 0, Relief = 1 };
enum class EngineDetectionLimit : int32_t { ByHeight = 1, BySolid = 2 };

// Bounds for the minimum edge angle. Both 10 and 90 are themselves allowed.
constexpr zxiValueRange kEdgeAngles = zxiValueRange::Closed(10.0, 90.0);

}  // namespace

// Each setter runs only when its parameter yields a usable value, so otherwise the engine object
// keeps what it held. Only the edge definition is reported when it can't be mapped; angle, length
// and the unsharp edge flag are skipped without a warning from here.
void zxiStrategyDeburring::ConfigureEdgeDetection(zxGeoLib& geoLib) const {
  using enum EdgeDefinitionType;
  const zxiJobNode params = Parameters();
  auto& deburring = zxiMachParamAccessor(&geoLib).GetDeburringParams();

  if (const auto mode = ToEngineCode(GetEdgeDefinitionType(keys::kEdgeDefinitionType, params),
                                     {{Automatic, 1}, {UserDefined, 0}})) {
    deburring.SetEdgeSelectionMode(*mode);
  } else {
    reporter_->OnWarning("Missing or unknown edge definition. Using default edge detection.");
  }

  if (const auto angle = params.TryGetDoubleInRange(keys::kEdgeMinimumAngle, kEdgeAngles))
    deburring.SetMinEdgeAngle(*angle);
  if (const auto length =
          params.TryGetDoubleInRange(keys::kEdgeMinimumDetectedLength, zxiValueRange::Positive()))
    deburring.SetMinEdgeLength(*length);
  if (const auto unsharp = params.TryGetBool(keys::kEdgeIncludeUnsharpEdges))
    deburring.SetIncludeUnsharpEdgesFlg(*unsharp);
}

// Hands the same curve array to the engine in one of two roles, as edge curves for Automatic and
// as drive curves for UserDefined. With another definition no curves are passed on, and
// ConfigureEdgeDetection is the step that warns about it.
void zxiStrategyDeburring::ConfigureEdgeCurves(zxGeoLib& geoLib) const {
  zxCurvArray curves;
  zxiParSetBasic(this).ReadEdgeCurves(curves);
  // An empty array must not reach the engine, since it would replace whatever curves are set
  // there.
  if (curves.IsEmpty()) return;
  const auto definition = GetEdgeDefinitionType(keys::kEdgeDefinitionType, Parameters());
  if (definition == EdgeDefinitionType::Automatic) geoLib.SetEdgeCurves(curves);
  if (definition == EdgeDefinitionType::UserDefined) geoLib.SetDriveCurves(curves);
}

// Shape and depth are independent settings. If the shape can't be mapped, the depth is still
// written and applies under the engine's own size mode.
void zxiStrategyDeburring::ConfigureEdgeShape(zxGeoLib& geoLib) const {
  using enum EdgeShape;
  const zxiJobNode params = Parameters();
  auto& deburring = zxiMachParamAccessor(&geoLib).GetDeburringParams();

  if (const auto mode =
          ToEngineCode(GetEdgeShape(keys::kEdgeShape, params),
                       {{ConstantWidth, 0}, {ConstantHeight, 1}, {ConstantRadius, 2}})) {
    deburring.SetGougeSizeMode(*mode);
  } else {
    reporter_->OnWarning("Missing or unknown edge shape. Using default edge shape.");
  }
  if (const auto depth =
          params.TryGetDoubleInRange(keys::kDeburringDepth, zxiValueRange::NonNegative()))
    deburring.SetGougeSize(*depth);

  // The engine has separate asymmetry flags for flank and sphere milling. The fixed contact point
  // decides which of them receives the job's value, and the other is left as it was.
  const bool asymmetric = params.GetFlag(keys::kEdgeAllowAsymmetry);
  if (params.GetFlag(keys::kFixedToolContactPoint)) {
    deburring.SetAllowAsymmetricFlankMillingFlg(asymmetric);
  } else {
    deburring.SetAllowAsymmetricSphereMillingFlg(asymmetric);
  }
}

// The job says what to exclude while the engine flags say what to include, so the values are
// inverted on the way.
void zxiStrategyDeburring::ConfigureExcludedEdges(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  auto& deburring = zxiMachParamAccessor(&geoLib).GetDeburringParams();
  deburring.SetIncludeVerticalEdgesFlg(!params.GetFlag(keys::kExcludeVerticalEdges));

  const bool excludeHoles = params.GetFlag(keys::kExcludeCircularHoles);
  deburring.SetIncludeCircularHolesFlg(!excludeHoles);
  // The diameter range is switched together with the exclusion of holes. When holes are not
  // excluded, the method returns before it reads either diameter.
  deburring.SetHoleDiameterRangeFlg(excludeHoles);
  if (!excludeHoles) return;

  const auto smallest =
      params.TryGetDoubleInRange(keys::kMinimumExcludeHoleDiameter, zxiValueRange::NonNegative());
  if (smallest) deburring.SetMinHoleDiameter(*smallest);
  // The lower diameter, or 0 if there is none, is the least value accepted for the upper one. With
  // a smallest diameter of 5, a largest of 3 is ignored and only the minimum is set, so the range
  // can't be inverted.
  if (const auto largest = params.TryGetDoubleInRange(
          keys::kMaximumExcludeHoleDiameter, zxiValueRange::AtLeast(smallest.value_or(0.0))))
    deburring.SetMaxHoleDiameter(*largest);
}

// The order of the tests matters: an unlisted option is sorted out first, then everything that is
// not Relief, and only then is Relief checked against the spiral style.
void zxiStrategyDeburring::ConfigureInnerCorners(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  auto& deburring = zxiMachParamAccessor(&geoLib).GetDeburringParams();
  const EdgeInnerCorners corners = GetEdgeInnerCorners(keys::kEdgeInnerCorners, params);

  if (corners == EdgeInnerCorners::Unlisted) {
    reporter_->OnWarning("Unknown Inner Corners option. Using default.");
    // Only the loop is switched off here. The corner mode is not written, which is what leaves the
    // default in place.
    deburring.SetLoopOnReliefCutFlg(false);
  } else if (corners != EdgeInnerCorners::Relief) {
    deburring.SetInnerCornerMode(EngineInnerCorners::Trim);
    deburring.SetLoopOnReliefCutFlg(false);
  } else if (params.GetFlag(keys::kSpiral)) {
    // Neither the corner mode nor the loop flag is written in this case, so both keep the engine's
    // values.
    reporter_->OnWarning(
        "Cannot use Relief inner corners with Continous/Spiral style. Using default inner "
        "corners.");
  } else {
    deburring.SetInnerCornerMode(EngineInnerCorners::Relief);
    const auto radius = params.GetDoubleResult(keys::kEdgeLoopRadius);
    // The loop needs a radius above zero. A radius of 2.5 turns it on, 0 or -1 turns it off with a
    // warning, and a radius that can't be read turns it off without one from here.
    const bool loop = radius && *radius > 0.0;
    if (radius && !loop) reporter_->OnWarning("Invalid edge loop radius. Using default.");
    deburring.SetLoopOnReliefCutFlg(loop);
    if (loop) deburring.SetLoopOnReliefCutRadius(*radius);
  }
}

void zxiStrategyDeburring::ConfigureMultipleCuts(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  auto& deburring = zxiMachParamAccessor(&geoLib).GetDeburringParams();

  if (const auto shape = ToEngineCode(GetEdgeType(keys::kEdgeType, params),
                                      {{EdgeType::Flat, 0}, {EdgeType::Rounded, 1}})) {
    deburring.SetMultiCutsEdgeShape(*shape);
  } else {
    reporter_->OnWarning("Missing or unknown Edge Type. Using default.");
  }
  // At least one cut is required, so a count of 0 is skipped and the engine's count stays.
  if (const auto cuts =
          params.TryGetIntInRange(keys::kNumberOfStepovers, zxiValueRange::AtLeast(1)))
    deburring.SetMultiCutsCount(*cuts);
  // This is the same parameter that rules out Relief in ConfigureInnerCorners, so a change to its
  // meaning affects both methods.
  deburring.SetMultiCutsSpiralizeClosedContoursFlg(params.GetFlag(keys::kSpiral));

  if (const auto extension = params.TryGetDoubleInRange(keys::kTangentialFragmentExtensionDistance,
                                                        zxiValueRange::NonNegative()))
    deburring.SetExtensionLength(*extension);
}

// Either limit is widened by the tolerance, so that an edge right at a height is still found.
void zxiStrategyDeburring::ConfigureDetectionArea(zxGeoLib& geoLib) const {
  // Boundaries come from the root node of the job, whereas the heights are read from Parameters().
  // A missing list counts as empty and leads to the height limit, so just one of the two limit
  // modes is attempted.
  const auto boundaries = job_->GetRootNode().GetCurveArray2dOr(keys::kBoundaries, {});
  if (boundaries.empty()) {
    ConfigureHeightLimit(geoLib);
  } else {
    ConfigureContainmentSolid(geoLib, boundaries);
  }
}

// Limits detection to a band between two heights. They are measured along the Z direction of a
// view plane if the job names one, otherwise along that of the work plane, and the result is
// expressed in work plane coordinates.
void zxiStrategyDeburring::ConfigureHeightLimit(zxGeoLib& geoLib) const {
  cadcam::zxCoordinateSystem workPlane;
  const bool hasWorkPlane = job_->TryGetWorkPlane(workPlane);
  cadcam::zxCoordinateSystem heights = workPlane;
  // If no view is named, the copy of the work plane made above serves as the height plane. A view
  // that is named but can't be loaded makes this false.
  const bool hasHeights = !job_->HasViewWorkPlane(keys::kHeightOrientation) ||
                          job_->TryGetViewWorkPlane(keys::kHeightOrientation, heights);
  const auto low = Parameters().TryGetDouble(keys::kZLow);
  const auto high = Parameters().TryGetDouble(keys::kZHigh);
  // The band needs both planes and both heights. If one is missing, no limit is set and nothing is
  // reported.
  if (!hasWorkPlane || !hasHeights || !low || !high) return;

  const cadcam::zxPoint3d base = workPlane.AbsoluteCoordToRelativeCoord(heights.GetOrigin());
  const cadcam::zxPoint3d direction = workPlane.AbsoluteDirToRelativeDir(heights.GetDirZ());
  // Distance from the work plane origin to the height plane origin, measured along the height
  // direction. Adding it converts heights counted from the view plane into heights counted from
  // the work plane. If the plane lies 20 above the work plane with the same Z, heights of -5 and 0
  // with a margin of 0.01 become 14.99 and 20.01.
  const double baseHeight = Dot(base, direction);
  // Without a cut tolerance the margin is zero and the band keeps its exact heights.
  const double margin = zxiParSetBasic(this).GetCutTolerance().value_or(0.0);

  auto& deburring = zxiMachParamAccessor(&geoLib).GetDeburringParams();
  deburring.SetLimitDetectionMode(EngineDetectionLimit::ByHeight);
  deburring.SetLimitDetectionByHeightAxis(MakeAxis(base, direction));
  deburring.SetLimitDetectionByHeightStart(*low + baseHeight - margin);
  deburring.SetLimitDetectionByHeightEnd(*high + baseHeight + margin);
}

// Builds a solid from the boundaries between the two heights, turns it into meshes and limits edge
// detection to it. If a height is missing, it returns before anything is set.
void zxiStrategyDeburring::ConfigureContainmentSolid(
    zxGeoLib& geoLib, const std::vector<zxiCurvePtr>& boundaries) const {
  const auto high = Parameters().TryGetDouble(keys::kZHigh);
  const auto low = Parameters().TryGetDouble(keys::kZLow);
  if (!high || !low) return;
  const double margin = zxiParSetBasic(this).GetCutTolerance().value_or(0.0);

  // The upper height comes before the lower one in this call. Heights of 0 and -10 with a margin
  // of 0.05 are passed as 0.05 and -10.05.
  zxiStockBoundaries builder(boundaries, *high + margin, *low - margin, job_->GetWorkPlane(),
                             reporter_);
  zxSurfArray surfaces;
  if (!builder.BuildStockFromBoundaries(surfaces)) {
    reporter_->OnWarning("Failed to construct containment solid from boundaries");
    return;
  }

  zxMeshArray solid;
  job_->TessellateSurfaces(surfaces, solid);
  // The mode is switched only once the solid exists. If it were set earlier, a failed build would
  // leave the engine limited by a solid it never received.
  zxiMachParamAccessor(&geoLib).GetDeburringParams().SetLimitDetectionMode(
      EngineDetectionLimit::BySolid);
  geoLib.SetContainmentBodySurface(solid);
}
