/*
 * Builds polylines as degree 1 engine curves from plain points, reads control points back and
 * lifts a UV curve to a constant height. The 2D and 3D polylines share one template, and overloads
 * of ToControlPoint choose between a UV net and a spatial net.
 */
#include "input/zxiCurveConversions.h"

#include <utility>

namespace {

// Compared with a squared length, so it stands for a distance of 1e-12. A step of 5e-13 squares to
// 2.5e-25 and is dropped.
constexpr double kLargestSquaredRepeat = 1e-24;

// Degree 1 needs two more knots than points, with the end values doubled: 3 points give 0, 0, 1,
// 2, 2. Needs at least one point.
std::vector<double> PolylineKnots(size_t points) {
  std::vector<double> knots{0};
  for (size_t k = 0; k < points; ++k) knots.push_back(static_cast<double>(k));
  knots.push_back(knots.back());
  return knots;
}

zxiPoint3d InSpace(const zxiPoint2d& point) { return {point.x, point.y, 0}; }
zxiPoint3d InSpace(const zxiPoint3d& point) { return point; }

cadcam::zxUVControlPoint ToControlPoint(const zxiPoint2d& point) { return {point.x, point.y, 1.0}; }
cadcam::zxControlPoint ToControlPoint(const zxiPoint3d& point) { return {point, 1.0}; }

template <class Point>
zxiCurvePtr CreatePolyline(const std::vector<Point>& points) {
  std::vector<decltype(ToControlPoint(Point()))> net;
  for (size_t i = 0; i < points.size(); ++i) {
    // Compared with the previous input point, not the last kept one, so a slow drift stays dropped.
    if (i == 0 ||
        (InSpace(points[i]) - InSpace(points[i - 1])).SquaredLength() > kLargestSquaredRepeat)
      net.push_back(ToControlPoint(points[i]));
  }
  if (net.size() < 2) return {};
  // The net must be counted before it is moved into the curve.
  std::vector<double> knots = PolylineKnots(net.size());
  return zxiCurvePtr(zxCurve(std::move(net), 1, std::move(knots)));
}

}  // namespace

zxiCurvePtr CreatePolylineCurve2d(const std::vector<zxiPoint2d>& points) {
  return CreatePolyline(points);
}

zxiCurvePtr CreatePolylineCurve3d(const std::vector<zxiPoint3d>& points) {
  return CreatePolyline(points);
}

std::vector<zxiPoint2d> GetUVCurvePoints(const zxiCurvePtr& curve) {
  std::vector<zxiPoint2d> points;
  for (const auto& point : curve.get()->GetCurveUVNet()) points.push_back({point.u, point.v});
  return points;
}

std::vector<zxiPoint3d> GetCurveControlPoints(const zxiCurvePtr& curve) {
  std::vector<zxiPoint3d> points;
  for (const auto& point : curve.get()->GetCurveNet()) points.push_back(point.GetPoint());
  return points;
}

// Weights, degree and knots are carried over, so the lifted curve keeps its shape and its
// parameters.
zxiCurvePtr LiftUVCurveToZ(const zxiCurvePtr& curve, double z) {
  const zxCurve& flat = *curve.get();
  std::vector<cadcam::zxControlPoint> net;
  for (const auto& point : flat.GetCurveUVNet())
    net.emplace_back(point.u, point.v, z, point.weight);
  return zxiCurvePtr(zxCurve(std::move(net), flat.GetDegree(), flat.GetKnotVector()));
}
