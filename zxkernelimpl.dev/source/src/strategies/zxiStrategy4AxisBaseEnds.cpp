// The two ends of the machined length, the shields beyond them and the bar stock between them.

#include <zxUtil/zxMeshFactory.h>

#include <algorithm>
#include <utility>

#include "job/zxiJob.h"
#include "report/zxaMessageReporter.h"
#include "strategies/parsets/zxiParSetBasic.h"
#include "strategies/zxiEngineCodes.h"
#include "strategies/zxiMachParamAccessor.h"
#include "strategies/zxiStockTubeBuilder.h"
#include "strategies/zxiStrategy4AxisBase.h"
#include "text/pvFormat.h"

namespace {

// The room an approach needs beyond its end, in cutter diameters.
constexpr double kApproachRoom = 1.1;
// A shield is not cut, so a mesh within a hundredth of the stock's radius will do.
constexpr double kStockRadiusPerShieldTolerance = 100.0;

// Factors that turn a distance away from the part into a step along X: added at the upper end,
// taken off at the lower.
constexpr double kUpwards = 1.0;
constexpr double kDownwards = -1.0;

}  // namespace

zxiStrategy4AxisBase::Limits zxiStrategy4AxisBase::ReadRawLimits() const {
  const zxiJobNode params = Parameters();
  Limits limits{.upper = params.GetDoubleResult(keys::kFrontHeightValue),
                .lower = params.GetDoubleResult(keys::kBackHeightValue),
                .innerRadius = params.GetDoubleResult(keys::kRadialStockLow),
                .outerRadius = params.GetDoubleResult(keys::kRadialStockHigh)};
  // Front is first taken as upper and back as lower. With the front at 0 and the back at 50 they
  // change places, giving upper 50 and lower 0. The radii have no side and stay put.
  if (IsAxisReversed()) std::swap(limits.upper, limits.lower);
  return limits;
}

zxiStrategy4AxisBase::Limits zxiStrategy4AxisBase::ReadLimits() const {
  Limits limits = ReadRawLimits();
  const bool approachUpper = ApproachFromBeyondUpperEnd();
  const bool approachLower = ApproachFromBeyondLowerEnd();
  const double offset = Parameters().GetDoubleOr(keys::kApproachFromOutsideOffset, 0.0);
  const double diameter = zxiParSetBasic(this).GetCutterDiameter().value_or(0.0);

  // With a cutter of 10 and an offset of 2 the room is 1.1 * 10 + 2 = 13, so an upper end at 50
  // moves to 63 and a lower end at 0 to -13. An unknown diameter counts as 0 and leaves just the
  // offset. An end that is absent or not approached from beyond is not moved.
  const double room = kApproachRoom * diameter + offset;
  if (limits.upper && approachUpper) limits.upper = *limits.upper + room;
  if (limits.lower && approachLower) limits.lower = *limits.lower - room;
  return limits;
}

// Needs both heights: with one missing, or with equal ones, the axis counts as not reversed.
// ReadRawLimits and ReadSideFlag both ask this method, which keeps the limits and the flags of a
// side together when the ends change places.
bool zxiStrategy4AxisBase::IsAxisReversed() const {
  const auto front = Parameters().GetDoubleResult(keys::kFrontHeightValue);
  const auto back = Parameters().GetDoubleResult(keys::kBackHeightValue);
  return front && back && *back > *front;
}

// Picks the key by the side that the end really belongs to. If the back has the greater X, a
// question about the upper end passes the front's key first and the back's second, and the back's
// is read.
bool zxiStrategy4AxisBase::ReadSideFlag(const char* key, const char* keyWhenReversed,
                                        bool fallback) const {
  return Parameters().TryGetBoolOr(IsAxisReversed() ? keyWhenReversed : key, fallback);
}

// Links are allowed unless the job says otherwise, so a shield has to be asked for by setting the
// flag of its side to false.
bool zxiStrategy4AxisBase::AllowLinksBeyondUpperEnd() const {
  return ReadSideFlag(keys::kAllowLinksOutsideFront, keys::kAllowLinksOutsideBack, true);
}

bool zxiStrategy4AxisBase::AllowLinksBeyondLowerEnd() const {
  return ReadSideFlag(keys::kAllowLinksOutsideBack, keys::kAllowLinksOutsideFront, true);
}

// Off by default; an end without the flag gets no room in ReadLimits.
bool zxiStrategy4AxisBase::ApproachFromBeyondUpperEnd() const {
  return ReadSideFlag(keys::kApproachFromOutsideFront, keys::kApproachFromOutsideBack, false);
}

bool zxiStrategy4AxisBase::ApproachFromBeyondLowerEnd() const {
  return ReadSideFlag(keys::kApproachFromOutsideBack, keys::kApproachFromOutsideFront, false);
}

std::optional<double> zxiStrategy4AxisBase::ShieldInnerDistance(bool approachFromBeyond) const {
  const zxiJobNode params = Parameters();
  const auto diameter = params.GetDoubleResult(keys::kCutterDiameter);
  const auto stock = params.GetDoubleResult(keys::kRadialStockToLeave);
  const auto shoulder = params.GetDoubleResult(keys::kShoulderClearance);
  const auto shaft = params.GetDoubleResult(keys::kShaftClearance);
  const double gap = params.GetDoubleOr(keys::kShieldGapOffset, 0.0);
  const auto tolerance = zxiParSetBasic(this).GetCutTolerance();
  // One missing input means no distance, and so no shield. The gap alone is optional and counts as
  // 0.
  if (!diameter || !stock || !shoulder || !shaft || !tolerance) return std::nullopt;

  // The larger of the two clearances decides, which leaves room for both. Stock 0.5, gap 0,
  // tolerance 0.1 and clearances 1 and 2 give 2.6; with a cutter of 10, an end that is not
  // approached from beyond gets 7.6.
  const double distance = *stock + gap + *tolerance + std::max(*shoulder, *shaft);
  // An end that is approached from beyond has been moved out by the tool's size already.
  return approachFromBeyond ? distance : distance + *diameter / 2;
}

std::optional<double> zxiStrategy4AxisBase::ShieldOuterDistance(bool approachFromBeyond) const {
  const auto inner = ShieldInnerDistance(approachFromBeyond);
  if (!inner) return std::nullopt;
  // The shield is half a cutter diameter thick: an inner face at 7.6 and a cutter of 10 put the
  // outer one at 12.6. The diameter can be read without a check because the inner distance exists
  // only if the diameter does.
  return *inner + Parameters().GetDouble(keys::kCutterDiameter) / 2;
}

void zxiStrategy4AxisBase::AddShieldMeshes(zxMeshArray& meshes) const {
  const bool shieldUpper = !AllowLinksBeyondUpperEnd();
  const bool shieldLower = !AllowLinksBeyondLowerEnd();
  if (!shieldUpper && !shieldLower) return;

  const zxiJobNode params = Parameters();
  const auto stock = params.GetDoubleResult(keys::kRadialStockToLeave);
  const auto outerRadius = params.GetDoubleResult(keys::kRadialStockHigh);
  // Both values go into the radius below, so the shields are left out without a message if either
  // is absent.
  if (!stock || !outerRadius) return;
  const auto tolerance = zxiParSetBasic(this).GetCutTolerance();
  if (!tolerance) return;

  const cadcam::zxCoordinateSystem workPlane = job_->GetWorkPlane();
  // These are the ends with the approach room added, as ShieldInnerDistance expects: it leaves out
  // the half diameter for an end that has been moved.
  const Limits limits = ReadLimits();
  const bool approachUpper = ApproachFromBeyondUpperEnd();
  const bool approachLower = ApproachFromBeyondLowerEnd();
  // An outer radius of 30 with a stock of 0.5 and a tolerance of 0.1 gives 29.6, before the job's
  // own offset is added.
  const double radius =
      *outerRadius - *stock + *tolerance + params.GetDoubleOr(keys::kShieldRadiusOffset, 0.0);

  // Places one disc on the X axis of the work plane. For a lower end at 0 with distances 7.6 and
  // 12.6 the faces lie at X -7.6 and -12.6; both centres are then converted to absolute
  // coordinates, in which the mesh is built.
  const auto addShield = [&](double end, double outwards, bool approachFromBeyond) {
    const auto inner = ShieldInnerDistance(approachFromBeyond);
    const auto outer = ShieldOuterDistance(approachFromBeyond);
    if (!inner || !outer) return;
    const cadcam::zxCylinder<double> shield{
        workPlane.RelativeCoordToAbsoluteCoord({end + outwards * *inner, 0, 0}),
        workPlane.RelativeCoordToAbsoluteCoord({end + outwards * *outer, 0, 0}), radius,
        cadcam::zxCylinder<double>::kClosed};
    meshes.AddMesh(
        *cadcam::zxMeshFactory::CreateFromShape(shield, measures::zxUnitsFactory::Units::Metric,
                                                *outerRadius / kStockRadiusPerShieldTolerance));
  };
  // A shield is placed relative to its end, so an end without a limit gets none.
  if (shieldLower && limits.lower) addShield(*limits.lower, kDownwards, approachLower);
  if (shieldUpper && limits.upper) addShield(*limits.upper, kUpwards, approachUpper);
}

void zxiStrategy4AxisBase::ConfigureStockFromDistances(zxGeoLib& geoLib) const {
  reporter_->OnDebug("Configuring stock from distances.");
  // The raw ends, without approach room: the bar starts from the machined length itself.
  const Limits limits = ReadRawLimits();
  // Both ends and a positive radius are needed; an absent radius counts as 0 and fails the same
  // test. This is not an error, and the engine's stock settings stay as they are.
  if (!limits.upper || !limits.lower || limits.outerRadius.GetValueOr(0.0) <= 0.0) {
    reporter_->OnDebug(
        "Unable to configure stock from distances - parameters not specified. Using defaults.");
    return;
  }

  const zxiMachParamAccessor engine(&geoLib);
  const cadcam::zxMesh bar = BuildBarStock(limits, engine.GetWorkPlane());
  reporter_->OnDebug(pvFormat::text("Stock mesh vertex count: %d", bar.GetPoints().size()));
  reporter_->OnDebug(pvFormat::text("Stock mesh triangle count: %d", bar.GetTriangles().size()));

  zxMeshArray stock;
  stock.AddMesh(bar);
  engine.GetStockParams().SetUseStockFlg(true);
  engine.GetStockParams().SetStockType(EngineStock::Meshes);
  geoLib.SetStockDefinition(stock);
  reporter_->OnDebug("Configured stock from distances.");
}

// The bar is made long enough to cover the shields.
cadcam::zxMesh zxiStrategy4AxisBase::BuildBarStock(
    const Limits& limits, const cadcam::zxCoordinateSystem& workPlane) const {
  const bool shieldUpper = !AllowLinksBeyondUpperEnd();
  const bool shieldLower = !AllowLinksBeyondLowerEnd();
  const bool approachUpper = ApproachFromBeyondUpperEnd();
  const bool approachLower = ApproachFromBeyondLowerEnd();
  // Twice the distance to the shield's outer face: with that face at 12.6 the bar grows by 25.2.
  // If the distance cannot be worked out, no shield is built either and the extra is 0. An end
  // that is approached from beyond keeps its raw limit.
  const double extra = 2 * ShieldOuterDistance(/*approachFromBeyond=*/false).value_or(0.0);
  const double upper = shieldUpper && !approachUpper ? *limits.upper + extra : *limits.upper;
  const double lower = shieldLower && !approachLower ? *limits.lower - extra : *limits.lower;

  const auto bar = zxiStockTubeBuilder::BuildTube(lower, upper, *limits.outerRadius,
                                                  job_->GetSurfaceTolerance());
  // The tube is built along X in work plane coordinates, while the engine gets its stock in
  // absolute ones.
  for (size_t i = 0; i < bar->GetPoints().size(); ++i)
    bar->SetPoint(i, workPlane.RelativeCoordToAbsoluteCoord(bar->GetPoints()[i]));
  // Has to follow the loop: moving the points leaves the stored normals as they were, which is
  // wrong as soon as the work plane is turned.
  RecomputeTriangleNormals(*bar);
  return *bar;
}

// Unlike the engine's own, these normals are not brought to unit length.
void zxiStrategy4AxisBase::RecomputeTriangleNormals(cadcam::zxMesh& mesh) {
  const std::vector<cadcam::zxPoint3d>& points = mesh.GetPoints();
  std::vector<cadcam::zxTriangle> triangles = mesh.GetTriangles();
  for (cadcam::zxTriangle& triangle : triangles) {
    const auto [a, b, c] = triangle.vertices;
    // Both edges start at b, and their order makes the normal of a counter-clockwise triangle
    // point towards the viewer. Its length is twice the triangle's area, so a triangle without
    // area gets a zero vector.
    triangle.normal = Cross(points[c] - points[b], points[a] - points[b]);
  }
  // The edited triangles are a copy, so the mesh has to be rebuilt from them. The new one is
  // complete before the assignment replaces the old, to which the points may still refer.
  mesh = cadcam::zxMesh(points, std::move(triangles), mesh.GetUnits());
}
