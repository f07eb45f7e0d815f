#include <zxgeolib/calculation/zxWorkpiece.h>
#include <zxgeolib/zxTessellator.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace calculation {
namespace {

using Methods = zxTpCalcMethodsParams;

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

// Joins the two guide curves by triangles, always across the shorter diagonal. The strip faces to
// the right of the upper curve as seen from above.
zxMeshArray StripBetweenGuideCurves(const zxGeoLib& geoLib) {
  const auto upperCurve = geoLib.GetInput("UpperEdgeCurve").curves;
  const auto lowerCurve = geoLib.GetInput("LowerEdgeCurve").curves;
  if (!upperCurve || !lowerCurve) return {};

  const double tolerance = geoLib.GetMachParam().GetCutTolerance();
  std::vector<zxPoint3d> points = upperCurve->GetCurve(0).Sample(tolerance);
  std::vector<zxPoint3d> lower = lowerCurve->GetCurve(0).Sample(tolerance);
  if (Distance(points.front(), lower.back()) + Distance(points.back(), lower.front()) <
      Distance(points.front(), lower.front()) + Distance(points.back(), lower.back()))
    std::ranges::reverse(lower);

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
