/*
 * Builds surfaces from checked data and evaluates them. The constructor finishes its checks before
 * it moves the data into one constant Shape, which copies of the surface then share, and Evaluate
 * relies on those checks. Knot vectors can be filled one knot at a time or taken whole, but their
 * order and length are judged only when a surface is made from them.
 */
#include <zxUtil/zxNurbs.h>
#include <zxUtil/zxSurface.h>

namespace cadcam {
namespace {

// The list never grows here: its length is fixed when the knot vectors are made.
void SetKnot(std::vector<double>& knots, size_t index, double knot) {
  misc::Require(index < knots.size(), "An index lies outside the knot vector.");
  knots[index] = knot;
}

}  // namespace

// The zero counts are placeholders; the lengths become those of the lists moved in.
zxUVKnotVectors zxUVKnotVectors::From(std::vector<double> uKnots, std::vector<double> vKnots) {
  zxUVKnotVectors knots(0, 0);
  knots.u_ = std::move(uKnots);
  knots.v_ = std::move(vKnots);
  return knots;
}

void zxUVKnotVectors::SetUKnot(size_t index, double knot) { SetKnot(u_, index, knot); }
void zxUVKnotVectors::SetVKnot(size_t index, double knot) { SetKnot(v_, index, knot); }

}  // namespace cadcam

// Uses the control points, not points on the curves. A curve with positive weights stays within
// the hull of its control points, so the box can be larger than the loops but still holds them.
cadcam::zx3dBoundingBox BoundsOf(const std::vector<zxTrimLoop>& loops) {
  cadcam::zx3dBoundingBox box;
  for (const zxTrimLoop& loop : loops)
    for (const auto& point : loop.GetCurve().GetCurveNet()) box.Add(point.GetPoint());
  return box;
}

zxSurface::zxSurface(cadcam::zx2dPoint3dMatrix points, cadcam::zx2dWeightMatrix weights,
                     int uDegree, int vDegree, cadcam::zxUVKnotVectors knots,
                     std::vector<zxTrimLoop> trimLoops, bool hasOuterLoop) {
  const size_t uCount = points.GetUCount(), vCount = points.GetVCount();
  // Has to come before the loop below, which reads weights with the indices of the points, and the
  // matrix does not check an index.
  misc::Require(weights.GetUCount() == uCount && weights.GetVCount() == vCount,
                "There is not one weight for each control point.");
  cadcam::nurbs::CheckKnots(knots.GetUKnots(), uDegree, uCount);
  cadcam::nurbs::CheckKnots(knots.GetVKnots(), vDegree, vCount);
  for (size_t u = 0; u < uCount; ++u)
    for (size_t v = 0; v < vCount; ++v)
      cadcam::nurbs::CheckControlPoint({points[u][v], weights[u][v]});

  // Without loops, no point would lie inside an odd number of them and the surface would be empty,
  // so the flag is dropped. This must be read before trimLoops is moved from.
  hasOuterLoop = hasOuterLoop && !trimLoops.empty();
  shape_ = std::make_shared<Shape>(Shape{std::move(points), std::move(weights), uDegree, vDegree,
                                         std::move(knots), std::move(trimLoops), hasOuterLoop});
}

cadcam::zxPoint3d zxSurface::Evaluate(double u, double v) const {
  const cadcam::nurbs::Basis uBasis{GetUKnots(), GetUDegree()}, vBasis{GetVKnots(), GetVDegree()};
  // Reduces row i to a single control point at v. The point keeps its weight, so the pass along u
  // still mixes correctly, and the weight is dropped only at the very end. A surface of degree 3
  // both ways takes four passes along v and one along u.
  const auto rowAt = [&](size_t i) {
    return vBasis.Evaluate(
        v, [&](size_t j) { return cadcam::zxControlPoint(GetPoints()[i][j], GetWeights()[i][j]); });
  };
  return uBasis.Evaluate(u, rowAt).GetPoint();
}

const cadcam::zxMesh& zxSurface::GetMesh() const {
  misc::Require(HasMesh(), "The surface has no mesh.");
  return *mesh_;
}
