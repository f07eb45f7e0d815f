/*
 * Builds a closed cylinder from two centre points and two rings. The tolerance fixes the number of
 * segments, each cap is a fan round its centre, and the side joins the rings point by point. The
 * steps share one point list and find their points by index, so their order matters.
 */
#include "strategies/zxiStockTubeBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "input/zxiJobKeys.h"
#include "input/zxiParameterError.h"

using cadcam::zxPoint3d;
using std::numbers::pi;

namespace {

// Two chords would fall on each other and enclose nothing.
constexpr double kFewestSegments = 3;
constexpr double kMostSegments = 1'000'000;

// As many chords as fit round the circle when each stands off from it by the tolerance.
uint32_t CountSegments(double radius, double tolerance) {
  // The cap at 1 keeps the arcsine valid when the tolerance exceeds the radius; the half angle is
  // then a quarter turn, which gives 2 segments and is raised to 3. For radius 10 and tolerance
  // 0.1 the ratio is 0.01, the half angle about 0.1415, and the result 22.
  const double sagitta = std::min(tolerance / radius, 1.0);
  const double halfAngle = std::asin(std::sqrt(sagitta * (2 - sagitta)));
  // Written as a product so that a half angle of 0 is rejected before the division below. The
  // negated test also catches a tolerance that is not a number.
  if (!(tolerance > 0) || halfAngle * (kMostSegments + 1) <= pi) {
    throw zxiParameterError(keys::kSurfaceTolerance, zxiParameterError::Kind::OutOfBounds,
                            "Value out of bounds.");
  }
  return static_cast<uint32_t>(std::max(kFewestSegments, pi / halfAngle));
}

// The first point is not repeated at the end, so users of the ring wrap the index round.
std::vector<zxPoint3d> Ring(double x, double radius, uint32_t segments) {
  std::vector<zxPoint3d> ring;
  ring.reserve(segments);
  for (uint32_t k = 0; k < segments; ++k) {
    const double angle = 2 * pi * k / segments;
    ring.emplace_back(x, radius * std::cos(angle), radius * std::sin(angle));
  }
  return ring;
}

}  // namespace

misc::zxAutoPointer<cadcam::zxMesh> zxiStockTubeBuilder::BuildTube(double lowerX, double upperX,
                                                                   double radius,
                                                                   double tolerance) {
  // With 22 segments the lower ring takes points 2 to 23 and the upper one 24 to 45. The lower cap
  // must therefore be added first, and the side after both.
  constexpr uint32_t kLowerCentre = 0, kUpperCentre = 1, kLowerRing = 2;
  const uint32_t segments = CountSegments(radius, tolerance);

  MeshLists mesh;
  mesh.points = {{lowerX, 0, 0}, {upperX, 0, 0}};
  AddCapFan(mesh, Ring(lowerX, radius, segments), {-1, 0, 0}, kLowerCentre);
  AddCapFan(mesh, Ring(upperX, radius, segments), {1, 0, 0}, kUpperCentre);
  AddSide(mesh, kLowerRing, segments);
  return misc::MakeAutoPointer<cadcam::zxMesh>(std::move(mesh.points), std::move(mesh.triangles),
                                               measures::zxUnitsFactory::Units::Metric);
}

void zxiStockTubeBuilder::AddCapFan(MeshLists& mesh, const std::vector<zxPoint3d>& ring,
                                    const zxPoint3d& normal, uint32_t centre) {
  // Taken before the insertion, this is the index of the ring's first point.
  const auto first = static_cast<uint32_t>(mesh.points.size());
  const auto count = static_cast<uint32_t>(ring.size());
  mesh.points.insert(mesh.points.end(), ring.begin(), ring.end());
  for (uint32_t k = 0; k < count; ++k)
    mesh.triangles.emplace_back(centre, first + k, first + (k + 1) % count, normal);
}

// The upper ring follows the lower one in the point list.
void zxiStockTubeBuilder::AddSide(MeshLists& mesh, uint32_t lowerRing, uint32_t segments) {
  const std::vector<zxPoint3d>& points = mesh.points;
  for (uint32_t k = 0; k < segments; ++k) {
    const uint32_t here = lowerRing + k;
    const uint32_t next = lowerRing + (k + 1) % segments;
    // The four points lie in one plane, so one normal serves both triangles. It points away from
    // the axis as long as upperX is above lowerX.
    const zxPoint3d normal =
        UnitCross(points[next] - points[here], points[here + segments] - points[next]);
    mesh.triangles.emplace_back(here, here + segments, next, normal);
    mesh.triangles.emplace_back(next, here + segments, next + segments, normal);
  }
}
