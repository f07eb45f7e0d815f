// The area within which the passes stay.

#include <cmath>

#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/zxiEngineCodes.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiStrategyGeodesic.h"

namespace {

// Values are passed to SetGeodesicContainmentType; ConfigureContainment picks one from the job's
// boundary mode and from whether a selection yielded curves.
enum class EngineBoundary : int32_t {
  Automatic = 0,
  Selection = 1,
  Silhouette = 2,
  SelectionAndSilhouette = 3,
};
enum class EngineOffsetDirection : int32_t { Inside = 0, Outside = 1 };
enum class EngineProjection : int32_t { Standard = 0 };

}  // namespace

// A selection without curves falls back to what is left of the mode.
void zxiStrategyGeodesic::ConfigureContainment(zxGeoLib& geoLib) const {
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  switch (GetBoundaryMode(keys::kBoundaryMode, Parameters())) {
    case BoundaryMode::Automatic:
      mesh.SetGeodesicContainmentType(EngineBoundary::Automatic);
      break;
    case BoundaryMode::Selection:
      // SetUserContainment runs before the type is chosen and hands over the curves itself, so
      // Selection is set only when there are curves to go with it.
      mesh.SetGeodesicContainmentType(SetUserContainment(geoLib) ? EngineBoundary::Selection
                                                                 : EngineBoundary::Automatic);
      break;
    case BoundaryMode::Silhouette:
      mesh.SetGeodesicContainmentType(EngineBoundary::Silhouette);
      ConfigureSilhouette(geoLib);
      break;
    case BoundaryMode::SelectionSilhouette:
      // The silhouette part holds without curves, so the fallback here is Silhouette and not
      // Automatic, and ConfigureSilhouette runs in both cases.
      mesh.SetGeodesicContainmentType(SetUserContainment(geoLib)
                                          ? EngineBoundary::SelectionAndSilhouette
                                          : EngineBoundary::Silhouette);
      ConfigureSilhouette(geoLib);
      break;
    default:
      reporter_->OnWarning("Missing or unrecognized boundary type. Defaulting to automatic.");
  }
}

// The result tells the caller whether curves reached geoLib; with an empty selection geoLib is
// left untouched.
bool zxiStrategyGeodesic::SetUserContainment(zxGeoLib& geoLib) const {
  zxCurvArray curves;
  zxiParSetBasic(this).ReadBoundary3dCurves(curves);
  if (curves.IsEmpty()) return false;
  geoLib.SetUserDefinedContainment(curves);
  return true;
}

void zxiStrategyGeodesic::ConfigureSilhouette(zxGeoLib& geoLib) const {
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  switch (GetSilhouetteDefinition(keys::kSilhouetteDefinition, Parameters())) {
    case SilhouetteDefinition::WallTop:
      return mesh.SetSilhouetteContainmentCreationType(EngineSilhouette::WallTop);
    case SilhouetteDefinition::WallBottom:
      return mesh.SetSilhouetteContainmentCreationType(EngineSilhouette::WallBottom);
    default:
      reporter_->OnWarning(
          "Missing or unrecognized silhouette definition. Defaulting to tool contact for "
          "reference.");
      // After the warning, a missing or unknown definition shares the ToolContact case, so a
      // creation type is set on each path.
      [[fallthrough]];
    case SilhouetteDefinition::ToolContact:
      return mesh.SetSilhouetteContainmentCreationType(EngineSilhouette::ToolContact);
  }
}

void zxiStrategyGeodesic::ConfigureBoundaryOffset(zxGeoLib& geoLib) const {
  const zxiJobNode params = Parameters();
  auto& mesh = zxiMachParamAccessor(&geoLib).GetTriangleMeshParams();
  auto& shared = mesh.GetSharedMiscParams();

  const double offset = params.GetDoubleOr(keys::kMachiningBoundaryOffset, 0.0);
  // The signed offset is split: its sign picks the side and its magnitude becomes the distance. An
  // offset of -2.5 gives the side for negative values and a distance of 2.5; 0 still sets the
  // method but writes no distance.
  shared.SetOffset2dContainmentMethod(SideOfOffset(offset));
  if (offset != 0.0) shared.SetOffset2dContainmentValue(std::abs(offset));

  // Blend short-circuits the test, so the invert flag isn't read there and the direction is Inside
  // whatever the job says.
  const bool invert =
      Mode() != GeodesicMode::Blend && params.TryGetBoolOr(keys::kInvertMachiningBoundary, false);
  mesh.SetGeodesicOffsetDir(invert ? EngineOffsetDirection::Outside
                                   : EngineOffsetDirection::Inside);
  mesh.SetProjectionDirectionContainmentType(EngineProjection::Standard);
}
