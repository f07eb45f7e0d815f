#include <zxgeolib/calculation/zxWorkpiece.h>
#include <zxgeolib/zxTessellator.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace calculation {
namespace {

using Methods = zxTpCalcMethodsParams;

// A wall that leans by less than this is upright but for rounding.
constexpr double kUprightSlope = 1e-7;

// The input's meshes, or else those of its surfaces.
zxMeshArray MeshesOf(const zxGeoLib& geoLib, const char* name) {
  const zxGeometryInputs::Input input = geoLib.GetInput(name);
  zxMeshArray meshes = input.AllMeshes();
  if (!input.surfaces) return meshes;
  const double tolerance = geoLib.GetMachParam().GetCutTolerance();
  for (const zxSurface& surface : *input.surfaces) {
    if (surface.HasMesh()) {
      meshes.AddMesh(surface.GetMesh());
    } else if (const auto mesh = zxTessellator().GetTessellationFromSurf(surface, tolerance)) {
      meshes.AddMesh(*mesh);
    }
  }
  return meshes;
}

// The normal of the area that the points go round, twice as long as that area is large.
zxPoint3d AreaVector(const std::vector<zxPoint3d>& loop) {
  zxPoint3d sum;
  for (size_t i = 1; i < loop.size(); ++i) sum += Cross(loop[i - 1] - loop[0], loop[i] - loop[0]);
  return sum;
}

// Makes the lower curve run beside the upper one, from the same end.
void AlignOpen(const std::vector<zxPoint3d>& upper, std::vector<zxPoint3d>& lower) {
  if (Distance(upper.front(), lower.back()) + Distance(upper.back(), lower.front()) <
      Distance(upper.front(), lower.front()) + Distance(upper.back(), lower.back()))
    std::ranges::reverse(lower);
}

// Makes the lower loop turn the same way as the upper one, from the point nearest to its start.
void AlignClosed(const std::vector<zxPoint3d>& upper, std::vector<zxPoint3d>& lower) {
  if (Dot(AreaVector(upper), AreaVector(lower)) < 0) std::ranges::reverse(lower);
  lower.pop_back();
  const auto toStart = [&](const zxPoint3d& point) { return Distance(point, upper.front()); };
  std::rotate(lower.begin(), std::ranges::min_element(lower, {}, toStart), lower.end());
  lower.push_back(lower.front());
}

// Turns a strip that overhangs on the whole, so that a tool from above can reach it.
void FaceUpwards(const std::vector<zxPoint3d>& points, std::vector<cadcam::zxTriangle>& triangles,
                 const zxPoint3d& up) {
  double upwards = 0, area = 0;
  for (const cadcam::zxTriangle& triangle : triangles) {
    const auto [i, j, k] = triangle.vertices;
    const zxPoint3d across = Cross(points[j] - points[i], points[k] - points[i]);
    upwards += Dot(across, up);
    area += across.Length();
  }
  if (upwards >= -kUprightSlope * area) return;
  for (cadcam::zxTriangle& triangle : triangles) std::ranges::reverse(triangle.vertices);
}

// Joins the two guide curves by triangles, always across the shorter diagonal. An upright strip
// faces to the right of the upper curve as seen from above.
zxMeshArray StripBetweenGuideCurves(const zxGeoLib& geoLib) {
  const auto upperCurve = geoLib.GetInput("UpperEdgeCurve").curves;
  const auto lowerCurve = geoLib.GetInput("LowerEdgeCurve").curves;
  if (!upperCurve || !lowerCurve) return {};

  const double tolerance = geoLib.GetMachParam().GetCutTolerance();
  std::vector<zxPoint3d> points = upperCurve->GetCurve(0).Sample(tolerance);
  std::vector<zxPoint3d> lower = lowerCurve->GetCurve(0).Sample(tolerance);
  if (upperCurve->GetCurve(0).IsClosed() && lowerCurve->GetCurve(0).IsClosed()) {
    AlignClosed(points, lower);
  } else {
    AlignOpen(points, lower);
  }

  const auto lastUpper = static_cast<uint32_t>(points.size() - 1);
  points.insert(points.end(), lower.begin(), lower.end());
  const auto lastLower = static_cast<uint32_t>(points.size() - 1);

  std::vector<cadcam::zxTriangle> triangles;
  for (uint32_t up = 0, low = lastUpper + 1; up < lastUpper || low < lastLower;) {
    const bool advanceUpper =
        low == lastLower || (up < lastUpper && Distance(points[up + 1], points[low]) <
                                                   Distance(points[up], points[low + 1]));
    triangles.emplace_back(up, low, advanceUpper ? up + 1 : low + 1);
    ++(advanceUpper ? up : low);
  }
  FaceUpwards(points, triangles, geoLib.GetMachParam().GetWorkPlane().GetDirZ());
  zxMeshArray strip;
  strip.AddMesh({std::move(points), std::move(triangles), geoLib.GetUnits()});
  return strip;
}

zxMeshArray MachinedMeshes(const zxGeoLib& geoLib) {
  const Methods& methods = geoLib.GetMachParam().GetCalcMethodsParams();
  if (methods.GetMethod() == Methods::kRotary) return MeshesOf(geoLib, "RotaryMachiningGeos");
  if (methods.GetMethod() == Methods::kMultiaxis) {
    using Types = zxMultiaxisRoughingBasedTpCalcParams;
    const zxCode type = methods.GetMultiaxisRoughingBasedTpCalcParams().GetMachiningType();
    const bool walls = type == Types::kWall || type == Types::kRest;
    return MeshesOf(geoLib, walls ? "WallSurfacesAsNURBS" : "FloorSurfaces");
  }

  zxMeshArray meshes = MeshesOf(geoLib, "MachiningSurfaces");
  meshes.Append(MeshesOf(geoLib, "AdditionalMachiningSurface"));
  if (meshes.IsEmpty()) meshes = MeshesOf(geoLib, "DriveSurfArray");
  return meshes.IsEmpty() ? StripBetweenGuideCurves(geoLib) : meshes;
}

}  // namespace

std::vector<Facet> MachinedFacets(const zxGeoLib& geoLib) {
  const cadcam::zxCoordinateSystem& workPlane = geoLib.GetMachParam().GetWorkPlane();
  std::vector<Facet> facets;
  for (const cadcam::zxMesh& mesh : MachinedMeshes(geoLib)) {
    const auto corner = [&](uint32_t index) {
      const zxPoint3d point = workPlane.AbsoluteCoordToRelativeCoord(mesh.GetPoints()[index]);
      misc::Require(point.Length() < kFarthest, "The geometry lies too far from the work plane.");
      return point;
    };
    for (const cadcam::zxTriangle& triangle : mesh.GetTriangles()) {
      const auto [i, j, k] = triangle.vertices;
      const std::array corners{corner(i), corner(j), corner(k)};
      const zxPoint3d across = Cross(corners[1] - corners[0], corners[2] - corners[0]);
      const double length = across.Length();
      if (length > 0) facets.push_back({corners, across / length, length / 2});
    }
  }
  return facets;
}

}  // namespace calculation
