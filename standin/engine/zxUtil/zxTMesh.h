#pragma once

#include <zxUtil/zxCopyOnWrite.h>
#include <zxUtil/zxTPoint.h>
#include <zxUtil/zxUnitsFactory.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cadcam {

// A triangle of a mesh. Its normal is kept as given, of any length.
template <class T>
struct zxTTriangle {
  static constexpr uint32_t kNoNeighbour = 0xFFFFFFFF;

  zxTTriangle() = default;
  zxTTriangle(uint32_t i, uint32_t j, uint32_t k, const zxTPoint3d<T>& faceNormal = {})
      : vertices{i, j, k}, normal(faceNormal) {}

  friend bool operator==(const zxTTriangle&, const zxTTriangle&) = default;

  std::array<uint32_t, 3> vertices{};
  std::array<uint32_t, 3> neighbours{kNoNeighbour, kNoNeighbour, kNoNeighbour};
  zxTPoint3d<T> normal;
};

// A triangle mesh whose points are finite and whose triangles name only points that exist.
// Copies share their storage.
template <class T>
class zxTMesh {
 public:
  using Point = zxTPoint3d<T>;
  using Triangle = zxTTriangle<T>;
  using Units = measures::zxUnitsFactory::Units;

  zxTMesh() = default;
  // Move the lists in, and the mesh is made without a copy.
  zxTMesh(std::vector<Point> points, std::vector<Triangle> triangles, Units units);

  const std::vector<Point>& GetPoints() const { return points_.Read(); }
  const std::vector<Triangle>& GetTriangles() const { return triangles_.Read(); }
  Units GetUnits() const { return units_; }

  // Leaves the normals as they are.
  void SetPoint(size_t index, Point point);
  // Gives each triangle the unit normal of its winding; one without area gets a null normal.
  void RecomputeTriangleNormals();
  // Appends the points and triangles of another mesh.
  void AddMesh(zxTMesh other);

 private:
  misc::zxCopyOnWrite<std::vector<Point>> points_;
  misc::zxCopyOnWrite<std::vector<Triangle>> triangles_;
  Units units_ = Units::Metric;
};

extern template class zxTMesh<double>;

using zxTriangle = zxTTriangle<double>;
using zxMesh = zxTMesh<double>;

}  // namespace cadcam
