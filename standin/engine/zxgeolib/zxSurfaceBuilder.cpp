/*
 * Builds NURBS surfaces from a plane with trim loops or from a row of curves. Both builders check
 * their input first, then fill a matrix of control points and one of weights, and hand these over
 * with degrees and knots. A plane gets its place in space from PlaneFrame, while a skin takes its
 * points straight from the curves.
 */
#include <zxUtil/zx3dBoundingBox.h>
#include <zxUtil/zxCoordinateSystem.h>
#include <zxUtil/zxNurbs.h>
#include <zxgeolib/zxSurfaceBuilder.h>

#include <cmath>
#include <utility>

using cadcam::zxPoint3d;

namespace {

// A normal that leans less than this from -Z gives no direction to turn in; it is turned about X.
constexpr double kLeastLean = 1e-12;

cadcam::zxCoordinateSystem PlaneFrame(const zxPoint3d& normal, double offset) {
  const zxPoint3d z = normal.Normalized();
  const double lean = std::hypot(z.x, z.y);
  // The division needs a lean above zero, so a normal along Z or -Z takes +Y instead. For +Z the
  // shift is then zero and the axes stay X and Y; for -Z it is (0, -2, 0), which turns Y into -Y.
  const zxPoint3d toward = lean > kLeastLean ? zxPoint3d(z.x, z.y, 0) / lean : zxPoint3d(0, 1, 0);
  // The rotation keeps what lies across `toward` and moves `toward` itself by this.
  const zxPoint3d shift = toward * (z.z - 1) - zxPoint3d(0, 0, lean);
  // The origin is the plane's point nearest the absolute origin: normal (0, 0, 2) with offset 10
  // gives (0, 0, 5).
  return {z * (offset / normal.Length()), zxPoint3d(1, 0, 0) + shift * toward.x,
          zxPoint3d(0, 1, 0) + shift * toward.y, z};
}

}  // namespace

zxSurface zxSurfaceBuilder::CreateTrimmedPlanSurface(const zxPoint3d& normal, double offset,
                                                     const std::vector<zxTrimLoop>& trimLoops) {
  const cadcam::zx3dBoundingBox box = BoundsOf(trimLoops);
  misc::Require(box.min.x < box.max.x && box.min.y < box.max.y,
                "The trim loops of a planar surface enclose no area.");
  const double us[] = {box.min.x, box.max.x}, vs[] = {box.min.y, box.max.y};

  const cadcam::zxCoordinateSystem frame = PlaneFrame(normal, offset);
  cadcam::zx2dPoint3dMatrix corners(2, 2);
  for (size_t u : {0, 1})
    for (size_t v : {0, 1}) corners[u][v] = frame.RelativeCoordToAbsoluteCoord({us[u], vs[v], 0});
  // The knots are the box's own limits, so u and v equal the frame's coordinates and the loops fit
  // without conversion.
  const auto knots =
      cadcam::zxUVKnotVectors::From({us[0], us[0], us[1], us[1]}, {vs[0], vs[0], vs[1], vs[1]});
  return {corners, cadcam::zx2dWeightMatrix(2, 2, 1), 1, 1, knots, trimLoops, true};
}

zxSurface zxSurfaceBuilder::CreateSkinSurface(const zxCurvArray& curves, int degree) {
  misc::Require(degree == 1, "Only skins of degree 1 can be made.");
  misc::Require(curves.Size() >= 2, "A skin needs at least two curves.");
  const zxCurve& first = curves.GetCurve(0);
  for (const zxCurve& curve : curves) {
    // One u degree and one u knot vector serve the whole surface. Their equality also fixes the
    // number of control points, so each net fits the matrix sized from the first curve.
    misc::Require(
        curve.GetDegree() == first.GetDegree() && curve.GetKnotVector() == first.GetKnotVector(),
        "The curves of a skin differ in degree or knots.");
  }

  cadcam::zx2dPoint3dMatrix points(first.GetCurveNet().size(), curves.Size());
  cadcam::zx2dWeightMatrix weights(points.GetUCount(), points.GetVCount());
  for (size_t v = 0; v < curves.Size(); ++v) {
    const auto& net = curves.GetCurve(v).GetCurveNet();
    for (size_t u = 0; u < net.size(); ++u) {
      points[u][v] = net[u].GetPoint();
      weights[u][v] = net[u].GetEffectiveWeight();
    }
  }
  return {std::move(points), std::move(weights), first.GetDegree(), degree,
          cadcam::zxUVKnotVectors::From(first.GetKnotVector(),
                                        cadcam::nurbs::PolylineKnots(curves.Size()))};
}
