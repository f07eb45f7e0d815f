// A grid over the parameter plane is fitted to the surface, the trim loops are cut out of it, and
// the triangles that remain are lifted into space.

#include <zxUtil/zxNurbs.h>
#include <zxgeolib/zxParameterGrid.h>
#include <zxgeolib/zxTessellator.h>
#include <zxgeolib/zxTriangulation.h>

#include <algorithm>
#include <limits>
#include <utility>

using cadcam::zxMesh;
using cadcam::zxPoint2d;
using cadcam::zxPoint3d;
using tessellation::Grid;
using tessellation::Segment;
using tessellation::Triangulation;

namespace {

// Shares of the tolerance. The rest is for what the grid's samples may have missed.
constexpr double kGridShare = 0.6;
// A tolerance of 0.01 gives the grid 0.006 and the loops 0.002, which leaves 0.002 in reserve.
constexpr double kLoopShare = 0.2;

// Counts grid nodes and loop points together.
constexpr size_t kMaxTrimmedPoints = 5'000'000;

// Node (i, j) has the index i * vs.size() + j.
std::vector<zxPoint2d> NodesOf(const Grid& grid) {
  std::vector<zxPoint2d> nodes;
  nodes.reserve(grid.us.size() * grid.vs.size());
  for (double u : grid.us)
    for (double v : grid.vs) nodes.emplace_back(u, v);
  return nodes;
}

// Splits each cell into two triangles that turn left in the parameter plane, as TurnsLeft in Lift
// demands. With two u values and three v values, nodes 0 and 1 each start a cell; node 0 gives (0,
// 3, 4) and (0, 4, 1).
Triangulation CoverWhole(const Grid& grid) {
  Triangulation cover{NodesOf(grid), {}};
  const uint32_t step = grid.vs.size();
  for (uint32_t node = 0; node + step < cover.points.size(); ++node) {
    // The last node of a u line has no neighbour in v; node + 1 would already be on the next line.
    if (node % step == step - 1) continue;
    cover.triangles.push_back({node, node + step, node + step + 1});
    cover.triangles.push_back({node, node + step + 1, node + 1});
  }
  return cover;
}

// Grid lines become fixed edges, which keep the triangles of a trimmed surface within the cells. A
// line is given from end to end, and the triangulation splits it at the nodes on its way. The
// outer lines count as boundary when no loop encloses the surface: the inside then starts at the
// grid's edge and the loops cut holes into it.
std::vector<Segment> LinesOf(const Grid& grid, bool edgeIsBoundary) {
  const uint32_t uCount = grid.us.size(), vCount = grid.vs.size();
  std::vector<Segment> lines;
  for (uint32_t i = 0; i < uCount; ++i) {
    const bool isEdge = i == 0 || i == uCount - 1;
    // With three v values, line i = 1 runs from node 3 to node 5.
    lines.push_back({i * vCount, i * vCount + vCount - 1, isEdge && edgeIsBoundary});
  }
  for (uint32_t j = 0; j < vCount; ++j) {
    const bool isEdge = j == 0 || j == vCount - 1;
    lines.push_back({j, (uCount - 1) * vCount + j, isEdge && edgeIsBoundary});
  }
  return lines;
}

// Loops may reach beyond the surface's edge, where there is nothing to cover.
void DropBeyond(const Grid& grid, Triangulation& cover) {
  std::erase_if(cover.triangles, [&](const auto& corners) {
    const zxPoint2d &a = cover.points[corners[0]], &b = cover.points[corners[1]],
                    &c = cover.points[corners[2]];
    // The centroid is enough to decide, because the grid's outer lines are fixed edges and so a
    // triangle lies on one side of them.
    const double u = (a.x + b.x + c.x) / 3, v = (a.y + b.y + c.y) / 3;
    return u < grid.us.front() || u > grid.us.back() || v < grid.vs.front() || v > grid.vs.back();
  });
}

Triangulation CoverTrimmed(const zxSurface& surface, const Grid& grid, double tolerance) {
  // The nodes come first, since LinesOf names them by their position; loop points are appended
  // behind them.
  std::vector<zxPoint2d> points = NodesOf(grid);
  std::vector<Segment> segments = LinesOf(grid, !surface.HasOuterLoop());
  for (const zxTrimLoop& loop : surface.GetTrimLoops()) {
    const uint32_t first = points.size();
    for (const zxPoint3d& point : loop.GetCurve().Sample(tolerance, grid.stretch))
      points.emplace_back(point.x, point.y);
    // Checked after each loop, so that a heavy one stops the work before the costlier
    // triangulation begins.
    misc::Require(points.size() <= kMaxTrimmedPoints,
                  "Following the trim loops within the tolerance takes too much work.");
    // Joins each point to the next and the last to the first. If the curve's sample repeats its
    // first point at the end, both snap to one vertex and the closing segment is skipped as empty.
    for (uint32_t i = first; i < points.size(); ++i)
      segments.push_back({i, i + 1 < points.size() ? i + 1 : first, true});
  }
  // The result numbers its points anew and may hold added crossings, so indices into `points` do
  // not apply to it.
  Triangulation cover = tessellation::Triangulate(points, segments);
  DropBeyond(grid, cover);
  return cover;
}

// A sliver that turns left on the triangulation's lattice may not do so between the true points.
bool TurnsLeft(const zxPoint2d& a, const zxPoint2d& b, const zxPoint2d& c) {
  return (b.x - a.x) * (c.y - a.y) > (b.y - a.y) * (c.x - a.x);
}

// False where the height is mere rounding, as at a pole: the normal would point anywhere.
bool HasArea(const zxPoint3d& a, const zxPoint3d& b, const zxPoint3d& c) {
  // At a distance of 1000 from the origin this is about 3.6e-12.
  const double noise =
      16 * std::numeric_limits<double>::epsilon() * std::max({a.Length(), b.Length(), c.Length()});
  // The cross product's length is the longer side times the height above it, so this compares that
  // height with the noise. The strict comparison also rejects three equal points at the origin,
  // where both sides are 0.
  return Cross(b - a, c - a).Length() > noise * std::max(Distance(a, b), Distance(a, c));
}

// Numbers the points by first use and rewrites the triangles to match: (5, 2, 7) and (2, 7, 9)
// become (0, 1, 2) and (1, 2, 3).
void DropUnusedPoints(std::vector<zxPoint3d>& points, std::vector<cadcam::zxTriangle>& triangles) {
  constexpr uint32_t kUnused = std::numeric_limits<uint32_t>::max();
  std::vector<uint32_t> newIndex(points.size(), kUnused);
  std::vector<zxPoint3d> used;
  for (cadcam::zxTriangle& triangle : triangles) {
    for (uint32_t& vertex : triangle.vertices) {
      if (newIndex[vertex] == kUnused) {
        newIndex[vertex] = used.size();
        used.push_back(points[vertex]);
      }
      vertex = newIndex[vertex];
    }
  }
  points = std::move(used);
}

zxMesh Lift(const zxSurface& surface, const Triangulation& cover) {
  std::vector<zxPoint3d> points;
  points.reserve(cover.points.size());
  // Each point is evaluated once, so neighbouring triangles share the very same vertex and leave
  // no gap.
  for (const auto& [u, v] : cover.points) points.push_back(surface.Evaluate(u, v));

  std::vector<cadcam::zxTriangle> triangles;
  triangles.reserve(cover.triangles.size());
  for (auto [i, j, k] : cover.triangles) {
    if (!TurnsLeft(cover.points[i], cover.points[j], cover.points[k])) continue;
    if (!HasArea(points[i], points[j], points[k])) continue;
    // Turning the corners round before the normal is computed keeps winding and normal in
    // agreement.
    if (surface.IsReversed()) std::swap(i, k);
    triangles.emplace_back(i, j, k, UnitCross(points[j] - points[i], points[k] - points[i]));
  }
  // Must wait until all triangles are chosen, as skipped ones can leave points that nothing refers
  // to.
  DropUnusedPoints(points, triangles);
  return {std::move(points), std::move(triangles), zxMesh::Units::Metric};
}

}  // namespace

misc::zxAutoPointer<zxMesh> zxTessellator::GetTessellationFromSurf(const zxSurface& surface,
                                                                   double tolerance) const {
  cadcam::nurbs::CheckTolerance(tolerance);
  const std::optional<Grid> grid = tessellation::FitGrid(surface, tolerance * kGridShare);
  if (!grid) return {};
  // Without loops there is nothing to cut out, so the grid is split directly and the triangulation
  // is spared.
  zxMesh mesh = Lift(surface, surface.GetTrimLoops().empty()
                                  ? CoverWhole(*grid)
                                  : CoverTrimmed(surface, *grid, tolerance * kLoopShare));
  // A grid may exist and still leave nothing, for instance when the loops enclose no part of the
  // surface.
  if (mesh.GetTriangles().empty()) return {};
  return misc::MakeAutoPointer<zxMesh>(std::move(mesh));
}

misc::zxAutoPointer<zxMeshArray> zxTessellator::GetTessellationFromSurfArray(
    const zxSurfArray& surfaces, double tolerance) const {
  auto meshes = misc::MakeAutoPointer<zxMeshArray>();
  // Surfaces without a mesh leave no gap in the result: if the second of three has no area, mesh 1
  // belongs to surface 2. An exception from one surface ends the whole call.
  for (const zxSurface& surface : surfaces)
    if (const auto mesh = GetTessellationFromSurf(surface, tolerance)) meshes->AddMesh(*mesh);
  return meshes;
}
