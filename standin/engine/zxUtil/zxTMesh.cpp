/*
 * Keeps a mesh's points finite and its vertex indices in range while it is built, edited and
 * joined with others. The constructor checks everything once, and the editing methods check or
 * shift only what they change. Points are never removed, so an index that was valid stays valid.
 */
#include <zxUtil/zxTMesh.h>

#include <utility>

namespace cadcam {
namespace {

constexpr char kNotFinite[] = "A mesh point is not finite.";
constexpr char kNoSuchPoint[] = "A point index lies outside the mesh.";

}  // namespace

template <class T>
zxTMesh<T>::zxTMesh(std::vector<Point> points, std::vector<Triangle> triangles, Units units)
    : points_(std::move(points)), triangles_(std::move(triangles)), units_(units) {
  // Reads through the members, because the parameters have already been moved from.
  for (const Point& point : GetPoints()) misc::Require(point.IsFinite(), kNotFinite);
  const size_t pointCount = GetPoints().size();
  for (const Triangle& triangle : GetTriangles())
    for (uint32_t vertex : triangle.vertices) misc::Require(vertex < pointCount, kNoSuchPoint);
}

template <class T>
void zxTMesh<T>::SetPoint(size_t index, Point point) {
  // Both checks come before Write, so a refused call leaves the mesh unchanged.
  misc::Require(index < GetPoints().size(), kNoSuchPoint);
  misc::Require(point.IsFinite(), kNotFinite);
  points_.Write()[index] = point;
}

template <class T>
void zxTMesh<T>::RecomputeTriangleNormals() {
  const std::vector<Point>& points = GetPoints();
  for (Triangle& triangle : triangles_.Write()) {
    const auto [i, j, k] = triangle.vertices;
    // Vertices that run counterclockwise as seen by the viewer give a normal towards the viewer:
    // (0,0,0), (1,0,0), (0,1,0) give (0,0,1).
    const Point normal = Cross(points[j] - points[i], points[k] - points[i]);
    // Normalized throws for a null vector, so a triangle without area has to bypass it.
    triangle.normal = normal == Point() ? normal : normal.Normalized();
  }
}

// Taking the other mesh by value keeps its lists as they were at the call, even when a mesh is
// added to itself.
template <class T>
void zxTMesh<T>::AddMesh(zxTMesh other) {
  std::vector<Point>& points = points_.Write();
  std::vector<Triangle>& triangles = triangles_.Write();
  // Both offsets must be taken before anything is appended. After 4 existing points, vertex 0 of
  // the other mesh becomes vertex 4.
  const auto firstPoint = static_cast<uint32_t>(points.size());
  const auto firstTriangle = static_cast<uint32_t>(triangles.size());

  points.insert(points.end(), other.GetPoints().begin(), other.GetPoints().end());
  for (Triangle triangle : other.GetTriangles()) {
    for (uint32_t& vertex : triangle.vertices) vertex += firstPoint;
    // The mark for no neighbour is not an index and must not be shifted.
    for (uint32_t& neighbour : triangle.neighbours)
      if (neighbour != Triangle::kNoNeighbour) neighbour += firstTriangle;
    triangles.push_back(triangle);
  }
}

// The method bodies are visible only here, so another coordinate type needs its own instantiation
// beside this one.
template class zxTMesh<double>;

}  // namespace cadcam
