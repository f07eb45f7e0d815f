/*
 * Turns a box into a closed mesh of eight corners and twelve triangles. The corners come in a
 * fixed order that the triangle table indexes. They are carried through the frame if a mapping is
 * asked for, and only then do the triangles get their normals, so these fit the mapped corners.
 */
#include "strategies/zxiFixtureBoxBuilder.h"

#include <array>
#include <utility>

using cadcam::zxPoint3d;

namespace {

// Two for each face: bottom, low y, low x, high y, high x, top.
constexpr std::array<uint32_t, 3> kTriangles[] = {{3, 1, 0}, {3, 2, 1}, {0, 4, 7}, {0, 7, 3},
                                                  {0, 1, 4}, {1, 5, 4}, {1, 5, 2}, {2, 5, 6},
                                                  {2, 6, 7}, {2, 7, 3}, {4, 5, 7}, {7, 5, 6}};

// Corners 0 to 3 go round the bottom and 4 to 7 repeat them at the top, so corner n + 4 lies above
// corner n. With a size of 2, 3, 4, corner 6 is box.min + (2, 3, 4). kTriangles depends on this
// order.
std::vector<zxPoint3d> Corners(const cadcam::zx3dBoundingBox& box) {
  const auto [dx, dy, dz] = box.GetSize();
  std::vector<zxPoint3d> corners;
  for (const double z : {0.0, dz}) {
    for (const zxPoint3d offset : {zxPoint3d(0, 0, z), {0, dy, z}, {dx, dy, z}, {dx, 0, z}})
      corners.push_back(box.min + offset);
  }
  return corners;
}

}  // namespace

misc::zxAutoPointer<cadcam::zxMesh> zxiFixtureBoxBuilder::BuildBoxMesh(
    const cadcam::zx3dBoundingBox& box, const cadcam::zxCoordinateSystem& frame, Mapping mapping) {
  if (box.IsEmpty()) {
    misc::detail::ThrowZxException(misc::zxException::kGeneralError, __func__,
                                   "Uninitialized bounding box used");
  }

  std::vector<zxPoint3d> corners = Corners(box);
  if (mapping != Mapping::None) {
    for (zxPoint3d& corner : corners)
      corner = mapping == Mapping::RelativeToAbsolute ? frame.RelativeCoordToAbsoluteCoord(corner)
                                                      : frame.AbsoluteCoordToRelativeCoord(corner);
  }
  // The triangles must be complete before the corners are moved into the mesh, since MakeTriangle
  // reads them.
  std::vector<cadcam::zxTriangle> triangles;
  for (const auto [i, j, k] : kTriangles) triangles.push_back(MakeTriangle(corners, i, j, k));
  return misc::MakeAutoPointer<cadcam::zxMesh>(std::move(corners), std::move(triangles),
                                               measures::zxUnitsFactory::Units::Metric);
}

// The normal is the cross product of the edges i to j and j to k, so swapping two indices turns it
// round.
cadcam::zxTriangle zxiFixtureBoxBuilder::MakeTriangle(const std::vector<zxPoint3d>& corners,
                                                      uint32_t i, uint32_t j, uint32_t k) {
  return {i, j, k, UnitCross(corners[j] - corners[i], corners[k] - corners[j])};
}
