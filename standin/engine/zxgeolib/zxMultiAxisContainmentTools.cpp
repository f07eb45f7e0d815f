#include <zxgeolib/zxMultiAxisContainmentTools.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

using cadcam::zxPoint3d;

// In work-plane coordinates.
std::vector<zxPoint3d> CuttingPositions(const zxGeoLib& geoLib) {
  const cadcam::zxCoordinateSystem& workPlane = geoLib.GetMachParam().GetWorkPlane();
  std::vector<zxPoint3d> positions;
  geoLib.GetToolPath()->ForEachSection([&](const cadcam::zxTPSection& section) {
    if (dynamic_cast<const cadcam::zxTPContour*>(&section) == nullptr) return;
    for (const auto& fit : section) {
      for (const auto& move : *fit)
        positions.push_back(workPlane.AbsoluteCoordToRelativeCoord(move->GetPosition()));
    }
  });
  return positions;
}

// The convex hull of the points as seen along Z, anticlockwise, with its first point also last.
std::vector<zxPoint3d> ClosedHull(std::vector<zxPoint3d> points) {
  std::ranges::sort(points, {}, [](const zxPoint3d& p) { return std::tuple(p.x, p.y); });
  std::vector<zxPoint3d> hull;
  for (int side = 0; side < 2; ++side) {
    const size_t start = hull.size();
    for (const zxPoint3d& point : points) {
      while (hull.size() >= start + 2 &&
             Cross(hull.back() - hull[hull.size() - 2], point - hull.back()).z <= 0)
        hull.pop_back();
      hull.push_back(point);
    }
    hull.pop_back();
    std::ranges::reverse(points);
  }
  hull.push_back(hull.front());
  return hull;
}

}  // namespace

zxCurvArray zxMultiAxisContainmentTools::ComputeBoundary(const zxGeoLib& geoLib) {
  const std::vector<zxPoint3d> positions = CuttingPositions(geoLib);
  if (positions.empty()) return {};
  const double top = std::ranges::max(positions, {}, &zxPoint3d::z).z;

  // The square round the tool at each position, so that even a single pass encloses an area.
  const double radius = geoLib.GetToolInfo()->GetDiameter() / 2;
  std::vector<zxPoint3d> footprint;
  for (const zxPoint3d& position : positions) {
    for (const double x : {-radius, radius}) {
      for (const double y : {-radius, radius})
        footprint.emplace_back(position.x + x, position.y + y, top);
    }
  }

  std::vector<zxPoint3d> hull = ClosedHull(std::move(footprint));
  for (zxPoint3d& point : hull)
    point = geoLib.GetMachParam().GetWorkPlane().RelativeCoordToAbsoluteCoord(point);
  zxCurvArray boundary;
  boundary.AddCurve(zxCurve::Polyline(hull));
  return boundary;
}
