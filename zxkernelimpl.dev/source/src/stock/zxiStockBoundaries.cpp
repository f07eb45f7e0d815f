/*
 * Turns closed curves into the caps and walls of a stock between two heights. Each curve is
 * arranged on its own to find what it encloses, and all are then overlaid; the overlay's faces
 * that lie inside an odd number of boundaries become regions. Regions are held in the coordinate
 * system's own XY plane, and only the surface steps carry them into absolute coordinates.
 * BuildStockFromBoundaries keeps the order: filter the curves, build the regions, then add caps
 * and walls, which read nothing but the stored regions.
 */
#include "stock/zxiStockBoundaries.h"

#include <zxgeolib/zxSurfaceBuilder.h>

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <utility>

#include "input/zxiCurveConversions.h"
#include "report/zxaMessageReporter.h"
#include "stock/arrangement/PlanarArrangement.h"

using cadcam::zxPoint3d;

namespace {

constexpr double kTolerance = 0.001;
// The square of kTolerance: a curve whose ends are up to 0.001 apart still counts as closed.
constexpr double kLargestSquaredGap = 1e-6;
constexpr double kSquaredParallel = 1e-24;
constexpr int kRuled = 1;

bool IsBoundary(const zxiCurvePtr& curve) {
  const std::vector<zxiPoint3d> points = GetCurveControlPoints(curve);
  // A closed triangle has four points, the last repeating the first, and is the smallest outline
  // that passes.
  return points.size() > 3 &&
         (points.back() - points.front()).SquaredLength() <= kLargestSquaredGap;
}

// Points nearer than the tolerance to the last one taken are left out: the arrangement would only
// merge them, at a cost that grows with the square of their density.
PlanarArrangement Arrange(const zxiCurvePtr& boundary) {
  std::vector<zxiPoint2d> points = GetUVCurvePoints(boundary);
  // The closing point repeats the first one; the edge from the last vertex back to vertex 0 closes
  // the loop in its place.
  points.pop_back();

  PlanarArrangement plane(kTolerance);
  plane.Reserve(points.size());
  for (const auto& [x, y] : points) {
    // Measured from the last point taken, not the last one read: of x = 0, 0.0006 and 0.0012 on a
    // line, the second is dropped and the third kept.
    if (plane.vertices.empty() || !Within(plane.vertices.back(), {x, y}, kTolerance))
      plane.AddVertex(x, y);
  }
  const auto count = static_cast<int32_t>(plane.vertices.size());
  for (int32_t i = 0; i < count; ++i) plane.AddEdge(i, (i + 1) % count);
  plane.Compute();
  return plane;
}

zxiCurvePtr LoopCurve(const PlanarArrangement& plane, PlanarArrangement::HalfEdge first) {
  std::vector<zxiPoint2d> points;
  const auto addArrival = [&](PlanarArrangement::HalfEdge h) {
    points.push_back({plane.Arrival(h).x, plane.Arrival(h).y});
  };
  // The twin arrives where the first half-edge departs, and the loop's last half-edge arrives
  // there again. The polyline is therefore closed, and a triangle gives four points.
  addArrival(PlanarArrangement::Twin(first));
  plane.ForEachInLoop(first, addArrival);
  return CreatePolylineCurve2d(points);
}

// Far enough from the origin, rounding makes one point of a whole outline.
zxiCurvePtr RequireCurve(zxiCurvePtr curve) {
  misc::Require(!curve.IsNull(), "The stock lies too far from the origin.");
  return curve;
}

// The absolute X and Y axes after the smallest rotation that takes Z onto the normal: the frame in
// which the engine reads the trim curves of a plane.
std::pair<zxPoint3d, zxPoint3d> PlaneAxes(const zxPoint3d& direction) {
  const zxPoint3d z(0, 0, 1), normal = direction.Normalized();
  // Along Z the cross product below vanishes and gives no axis to turn about, so both parallel
  // cases are answered here. For the opposite normal, a half turn about X is chosen, which
  // reverses Y.
  if ((normal - z).SquaredLength() <= kSquaredParallel) return {{1, 0, 0}, {0, 1, 0}};
  if ((normal + z).SquaredLength() <= kSquaredParallel) return {{1, 0, 0}, {0, -1, 0}};

  const zxPoint3d axis = UnitCross(z, normal);
  const double cosine = normal.z, sine = Cross(z, normal).Length();
  const auto turned = [&](const zxPoint3d& v) {
    // Rodrigues' rotation formula. For the normal (1, 0, 0) the axis is (0, 1, 0), the cosine 0
    // and the sine 1: X turns into (0, 0, -1) and Y stays.
    return v * cosine + Cross(axis, v) * sine + axis * (Dot(axis, v) * (1 - cosine));
  };
  return {turned({1, 0, 0}), turned({0, 1, 0})};
}

}  // namespace

zxiStockBoundaries::zxiStockBoundaries(std::vector<zxiCurvePtr> curves, double firstHeight,
                                       double secondHeight,
                                       const cadcam::zxCoordinateSystem& coordinateSystem,
                                       const zxaMessageReporter* reporter)
    : curves_(std::move(curves)),
      firstHeight_(firstHeight),
      secondHeight_(secondHeight),
      coordinateSystem_(coordinateSystem),
      reporter_(reporter) {}

// Both warnings return before a surface is added, so the caller's array is then as it was. Only
// Intractable is turned into a warning; other exceptions pass through.
bool zxiStockBoundaries::BuildStockFromBoundaries(zxSurfArray& surfaces) {
  RemoveInvalidBoundaries();
  if (curves_.empty()) {
    reporter_->OnWarning("No valid stock boundaries were provided");
    return false;
  }
  try {
    BuildRegions();
  } catch (const PlanarArrangement::Intractable& failure) {
    reporter_->OnWarning(pvString("The stock boundaries cannot be combined. ") + failure.what());
    return false;
  }
  AddCapSurfaces(surfaces);
  AddWallSurfaces(surfaces);
  return true;
}

void zxiStockBoundaries::RemoveInvalidBoundaries() {
  std::erase_if(curves_, std::not_fn(IsBoundary));
}

// Everything that a boundary encloses is inside it, also where it crosses itself.
const std::vector<zxiStockBoundaries::Region>& zxiStockBoundaries::BuildRegions() {
  // Counted ahead only to reserve room; the thinning in Arrange may leave fewer points.
  size_t pointCount = 0;
  for (const zxiCurvePtr& curve : curves_) pointCount += GetUVCurvePoints(curve).size();
  PlanarArrangement overlay(kTolerance);
  overlay.Reserve(pointCount);

  std::unordered_set<PlanarArrangement::FaceTag> enclosed;
  for (const zxiCurvePtr& curve : curves_) {
    const PlanarArrangement boundary = Arrange(curve);
    // The overlay takes in one boundary at a time, so each arrangement can be dropped at the end
    // of its round.
    overlay.AddSource(boundary);
    // Depth 0 is the unbounded face. A tag also holds the generation id of its arrangement, so
    // equal face indices of different boundaries stay apart in the set.
    for (const PlanarArrangement::Face& face : boundary.faces)
      if (face.depth != 0) enclosed.insert(face.tags.begin(), face.tags.end());
  }
  overlay.Compute();
  const auto isInsideABoundary = [&](PlanarArrangement::FaceTag tag) {
    return enclosed.contains(tag);
  };

  regions_.clear();
  for (const PlanarArrangement::Face& face : overlay.faces) {
    // Even-odd rule over whole boundaries: with three nested squares, the outer ring counts 1 and
    // is stock, the next counts 2 and is a gap, the innermost counts 3 and is stock again. The
    // unbounded face counts 0 and is skipped here, which matters because it has no outer loop to
    // trace.
    if (std::ranges::count_if(face.tags, isInsideABoundary) % 2 == 0) continue;
    Region& region = regions_.emplace_back();
    region.outerCurve = LoopCurve(overlay, face.outer);
    for (const auto hole : face.holes) region.holeCurves.push_back(LoopCurve(overlay, hole));
  }
  return regions_;
}

void zxiStockBoundaries::AddCapSurfaces(zxSurfArray& surfaces) const {
  for (const Region& region : regions_) {
    // The outer loop goes first and the holes after it. One set of loops serves both heights,
    // since the trim axes are perpendicular to the normal and height does not show in them.
    std::vector<zxTrimLoop> loops{zxTrimLoop(*CurveToPlane(region.outerCurve).get())};
    for (const zxiCurvePtr& hole : region.holeCurves) loops.emplace_back(*CurveToPlane(hole).get());
    for (const double height : {firstHeight_, secondHeight_}) {
      surfaces.AddSurface(zxSurfaceBuilder::CreateTrimmedPlanSurface(coordinateSystem_.GetDirZ(),
                                                                     HeightOffset(height), loops));
    }
  }
}

void zxiStockBoundaries::AddWallSurfaces(zxSurfArray& surfaces) const {
  const auto addWall = [&](const zxiCurvePtr& curve) {
    zxCurvArray rims;
    // Both rims are lifted from the same curve, so their points correspond one to one.
    for (const double height : {firstHeight_, secondHeight_})
      rims.AddCurve(*LiftCurve(curve, height).get());
    surfaces.AddSurface(zxSurfaceBuilder::CreateSkinSurface(rims, kRuled));
  };
  for (const Region& region : regions_) {
    addWall(region.outerCurve);
    // Holes need walls as well, or the stock would be open between its caps.
    std::ranges::for_each(region.holeCurves, addWall);
  }
}

zxiCurvePtr zxiStockBoundaries::CurveToPlane(const zxiCurvePtr& curve) const {
  const auto [u, v] = PlaneAxes(coordinateSystem_.GetDirZ());
  std::vector<zxiPoint2d> points;
  // Height 0 will do, as a shift along the normal changes neither dot product.
  for (const zxPoint3d& point : GetCurveControlPoints(LiftCurve(curve, 0.0)))
    points.push_back({Dot(point, u), Dot(point, v)});
  return RequireCurve(CreatePolylineCurve2d(points));
}

double zxiStockBoundaries::HeightOffset(double height) const {
  // The plane's signed distance from the absolute origin along the normal. With the system's
  // origin at (0, 0, 5) and Z upright, height 10 gives 15.
  return Dot(coordinateSystem_.GetDirZ(),
             coordinateSystem_.RelativeCoordToAbsoluteCoord({0, 0, height}));
}

zxiCurvePtr zxiStockBoundaries::LiftCurve(const zxiCurvePtr& curve, double height) const {
  // The height is applied before the change of coordinates, so that it is measured along the
  // system's own Z axis and not the absolute one.
  std::vector<zxPoint3d> points = GetCurveControlPoints(LiftUVCurveToZ(curve, height));
  for (zxPoint3d& point : points) point = coordinateSystem_.RelativeCoordToAbsoluteCoord(point);
  return RequireCurve(CreatePolylineCurve3d(points));
}
