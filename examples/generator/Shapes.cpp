/*
 * Makes NURBS surfaces and polylines for model files and turns surfaces into facets. Quad, Plate
 * and Revolved all go through Patch, which stores the control points row after row and adds the
 * knots. WithHole, Walls and Flipped then work on a finished surface; Walls relies on the order in
 * which Quad stores its corners. Triangulated cuts an untrimmed surface into an even grid and
 * leaves a trimmed one to the tessellator. Nothing is shared between calls.
 */
#include "generator/Shapes.h"

#include <zxgeolib/zxTessellator.h>

#include <algorithm>
#include <numbers>

#include "import/zxiSurfaceInputs.h"

namespace shapes {
namespace {

constexpr size_t kSmoothDegree = 3;
constexpr size_t kCellsPerControlPoint = 3;
// Applies to trimmed surfaces only; the grid's fineness follows from the number of control points.
constexpr double kTolerance = 0.1;

// Evenly spaced from 0 to 1, and clamped.
std::vector<double> Knots(size_t points, size_t degree) {
  // Gives points + degree + 1 knots, with the end values repeated degree + 1 times. Five points of
  // degree 1 give 0, 0, 0.25, 0.5, 0.75, 1, 1. There must be more points than the degree, or the
  // spans come to nothing.
  std::vector<double> knots;
  const auto spans = static_cast<double>(points - degree);
  for (size_t i = 0; i <= points + degree; ++i)
    knots.push_back(
        std::clamp((static_cast<double>(i) - static_cast<double>(degree)) / spans, 0.0, 1.0));
  return knots;
}

// Fewer than four points lower the degree: two points make a straight line with knots 0, 0, 1, 1.
std::vector<double> SmoothKnots(size_t points) {
  return Knots(points, std::min(kSmoothDegree, points - 1));
}

Vexal::NURBSCurve2D Rectangle(double u0, double v0, double u1, double v1) {
  return {{{u0, v0, 1}, {u1, v0, 1}, {u1, v1, 1}, {u0, v1, 1}, {u0, v0, 1}}, Knots(5, 1)};
}

Vexal::Vertex ToVertex(const Point& p) {
  return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

// A straight direction needs one cell between neighbouring control points, a curved one three for
// each point. A quad thus gives 2 facets, while a smooth patch of 4 by 4 points gives 12 by 12
// cells and 288. Parameters run from 0 to 1, as Patch sets them.
Facets GridFacets(const zxSurface& surface) {
  const auto cells = [](int degree, size_t points) {
    return degree == 1 ? points - 1 : kCellsPerControlPoint * points;
  };
  const size_t columns = cells(surface.GetUDegree(), surface.GetPoints().GetUCount());
  const size_t rows = cells(surface.GetVDegree(), surface.GetPoints().GetVCount());
  const auto at = [&](size_t column, size_t row) {
    return ToVertex(surface.Evaluate(static_cast<double>(column) / static_cast<double>(columns),
                                     static_cast<double>(row) / static_cast<double>(rows)));
  };

  Facets facets;
  for (size_t v = 0; v < rows; ++v) {
    for (size_t u = 0; u < columns; ++u) {
      // Both halves run anticlockwise in u and v, so they face the same way.
      facets.push_back({at(u, v), at(u + 1, v), at(u + 1, v + 1)});
      facets.push_back({at(u, v), at(u + 1, v + 1), at(u, v + 1)});
    }
  }
  return facets;
}

Facets TessellatedFacets(const zxSurface& surface) {
  const auto mesh = zxTessellator().GetTessellationFromSurf(surface, kTolerance);
  const auto vertex = [&](uint32_t index) { return ToVertex(mesh->GetPoints()[index]); };
  Facets facets;
  for (const cadcam::zxTriangle& triangle : mesh->GetTriangles()) {
    const auto [a, b, c] = triangle.vertices;
    facets.push_back({vertex(a), vertex(b), vertex(c)});
  }
  return facets;
}

}  // namespace

// u runs along a row and v from row to row. The rows must not be empty and must be of equal
// length, since nu is taken from the first alone.
Surface Patch(const std::vector<std::vector<Point>>& rows) {
  Surface surface;
  surface.nu = static_cast<uint32_t>(rows.front().size());
  surface.nv = static_cast<uint32_t>(rows.size());
  for (const std::vector<Point>& row : rows) {
    for (const Point& p : row) surface.controlPoints.push_back({p.x, p.y, p.z, 1});
  }
  surface.uKnots = SmoothKnots(surface.nu);
  surface.vKnots = SmoothKnots(surface.nv);
  surface.uRange = surface.vRange = {0, 1};
  return surface;
}

Surface Quad(const Point& a, const Point& b, const Point& c, const Point& d) {
  // d comes before c so that both rows run the same way; the stored order is therefore a, b, d, c.
  return Patch({{a, b}, {d, c}});
}

Surface Plate(double x0, double y0, double x1, double y1, double z) {
  return Quad({x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z});
}

// The whole square and the hole replace any earlier trimming, so a second call would not add a
// second hole.
Surface WithHole(Surface quad, double u0, double v0, double u1, double v1) {
  quad.trimCurves = {Rectangle(0, 0, 1, 1), Rectangle(u0, v0, u1, v1)};
  quad.loops = {{0, 0}, {1, 1}};
  return quad;
}

std::vector<Surface> Walls(const Surface& lower, const Surface& upper) {
  const auto corner = [](const Surface& plate, size_t index) {
    // Maps a corner counted anticlockwise to its place in storage, where the last two are swapped.
    // The remainder brings corner 4 back to 0 for the last wall.
    constexpr size_t kAnticlockwise[] = {0, 1, 3, 2};
    const Vexal::ControlPoint& p = plate.controlPoints[kAnticlockwise[index % 4]];
    return Point(p.x, p.y, p.z);
  };
  std::vector<Surface> walls;
  // A wall runs along the lower edge and back along the upper one, which turns it outwards. With
  // the plates exchanged the walls would face inwards.
  for (size_t i = 0; i < 4; ++i)
    walls.push_back(
        Quad(corner(lower, i), corner(lower, i + 1), corner(upper, i + 1), corner(upper, i)));
  return walls;
}

Surface Flipped(Surface surface) {
  surface.reversed = !surface.reversed;
  return surface;
}

// Each ring is an exact circle: four rational arcs on the corners and mid-sides of a square.
Surface Revolved(const std::vector<cadcam::zxPoint2d>& profile) {
  constexpr cadcam::zxPoint2d kSquare[] = {{1, 0},   {1, 1},  {0, 1},  {-1, 1}, {-1, 0},
                                           {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
  std::vector<std::vector<Point>> rings;
  for (const auto& [x, radius] : profile) {
    std::vector<Point>& ring = rings.emplace_back();
    for (const auto& [y, z] : kSquare) ring.emplace_back(x, y * radius, z * radius);
  }
  Surface surface = Patch(rings);
  // Replaces the cubic knots from Patch: 12 knots for 9 points make degree 2, and the doubled
  // values separate the four arcs.
  surface.uKnots = {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1};
  for (size_t i = 0; i < surface.controlPoints.size(); ++i) {
    // Odd places within a ring are the square's corners, which need the cosine of 45 degrees as
    // weight. The remainder by nu comes first because a ring has 9 points: point 9 starts the
    // second ring and must keep weight 1, though 9 is odd.
    if (i % surface.nu % 2 == 1) surface.controlPoints[i].w = std::numbers::sqrt2 / 2;
  }
  return surface;
}

// Needs at least two points, as Knots divides by the number of segments.
Curve Polyline(const std::vector<Point>& points) {
  Curve curve;
  for (const Point& p : points) curve.controlPoints.push_back({p.x, p.y, p.z, 1});
  curve.knots = Knots(points.size(), 1);
  return curve;
}

Facets Triangulated(const Surface& surface) {
  const zxSurface built = zxiSurfaceInputs(surface).Build();
  Facets facets = surface.loops.empty() ? GridFacets(built) : TessellatedFacets(built);
  if (surface.reversed) {
    // Swapping two corners reverses the winding, and with it the side the facet faces.
    for (Vexal::Facet& facet : facets) std::swap(facet[0], facet[2]);
  }
  return facets;
}

}  // namespace shapes
