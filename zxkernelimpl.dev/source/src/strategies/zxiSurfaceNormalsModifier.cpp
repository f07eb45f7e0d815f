#include "strategies/zxiSurfaceNormalsModifier.h"

#include <utility>
#include <vector>

namespace {

cadcam::zxMesh Reversed(const cadcam::zxMesh& mesh) {
  const std::vector<cadcam::zxPoint3d>& points = mesh.GetPoints();
  std::vector<cadcam::zxTriangle> triangles;
  triangles.reserve(mesh.GetTriangles().size());
  for (const cadcam::zxTriangle& triangle : mesh.GetTriangles()) {
    const auto [a, b, c] = triangle.vertices;
    triangles.emplace_back(c, b, a,
                           Cross(points.at(a) - points.at(b), points.at(c) - points.at(b)));
  }
  return {points, std::move(triangles), measures::zxUnitsFactory::Units::Metric};
}

}  // namespace

void zxiSurfaceNormalsModifier::ReverseSurfaces(zxSurfArray& surfaces) {
  zxSurfArray reversed;
  for (zxSurface surface : surfaces) {
    surface.SetReversed(!surface.IsReversed());
    if (surface.HasMesh()) surface.SetMesh(Reversed(surface.GetMesh()));
    reversed.AddSurface(std::move(surface));
  }
  surfaces = reversed;
}
