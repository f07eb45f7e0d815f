#include <zxUtil/zxMeshFactory.h>
#include <zxUtil/zxNurbs.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace cadcam {
namespace {

constexpr double kMinSides = 8;
constexpr double kMaxSides = 1'000'000;

uint32_t CountSides(double radius, double tolerance) {
  const double halfAngle = std::acos(1 - std::min(tolerance / radius, 1.0));
  misc::Require(halfAngle * kMaxSides >= std::numbers::pi,
                "Meshing a cylinder within the tolerance takes too much work.");
  return static_cast<uint32_t>(std::max(kMinSides, std::ceil(std::numbers::pi / halfAngle)));
}

// The points of the two rims in turns, counter-clockwise about the axis, and then the two centres.
std::vector<zxPoint3d> MakePoints(const zxCylinder<double>& cylinder, uint32_t sides) {
  const zxPoint3d axis = (cylinder.secondCentre - cylinder.firstCentre).Normalized();
  const zxPoint3d across =
      UnitCross(axis, std::abs(axis.z) < 0.5 ? zxPoint3d(0, 0, 1) : zxPoint3d(1, 0, 0));
  const zxPoint3d up = Cross(axis, across);

  std::vector<zxPoint3d> points;
  for (uint32_t side = 0; side < sides; ++side) {
    const double angle = 2 * std::numbers::pi * side / sides;
    const zxPoint3d spoke = (across * std::cos(angle) + up * std::sin(angle)) * cylinder.radius;
    points.insert(points.end(), {cylinder.firstCentre + spoke, cylinder.secondCentre + spoke});
  }
  points.insert(points.end(), {cylinder.firstCentre, cylinder.secondCentre});
  return points;
}

std::vector<zxTriangle> MakeTriangles(const zxCylinder<double>& cylinder, uint32_t sides) {
  const uint32_t centre = 2 * sides;
  std::vector<zxTriangle> triangles;
  for (uint32_t rim = 0; rim < centre; rim += 2) {
    const uint32_t next = (rim + 2) % centre;
    if (cylinder.shapeFlags & cylinder.kSide)
      triangles.insert(triangles.end(), {{rim, next, next + 1}, {rim, next + 1, rim + 1}});
    if (cylinder.shapeFlags & cylinder.kFirstCap) triangles.emplace_back(centre, next, rim);
    if (cylinder.shapeFlags & cylinder.kSecondCap)
      triangles.emplace_back(centre + 1, rim + 1, next + 1);
  }
  return triangles;
}

}  // namespace

misc::zxAutoPointer<zxMesh> zxMeshFactory::CreateFromShape(const zxCylinder<double>& cylinder,
                                                           measures::zxUnitsFactory::Units units,
                                                           double tolerance) {
  nurbs::CheckTolerance(tolerance);
  misc::Require(cylinder.radius > 0, "The radius of a cylinder is not above 0.");
  misc::Require(cylinder.firstCentre != cylinder.secondCentre,
                "center1 and center2 should be not equal");
  const uint32_t sides = CountSides(cylinder.radius, tolerance);
  auto mesh = misc::MakeAutoPointer<zxMesh>(MakePoints(cylinder, sides),
                                            MakeTriangles(cylinder, sides), units);
  mesh->RecomputeTriangleNormals();
  return mesh;
}

}  // namespace cadcam
