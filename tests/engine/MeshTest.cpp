/*
 * Checks meshes and arrays of meshes as values: lists are taken over without copying, copies stay
 * independent, merging renumbers, and bad points or indices throw. A hand-written square of area 4
 * gives numbers that can be checked exactly, while cylinders from the factory are measured through
 * their facets. Refusals are matched by part of the exception's text, so rewording a message fails
 * its test.
 */
#include <gmock/gmock.h>
#include <zxUtil/zxArrays.h>
#include <zxUtil/zxMeshFactory.h>

#include <cmath>
#include <numbers>

#include "Shapes.h"

namespace {

using cadcam::zxMesh;
using cadcam::zxPoint3d;
using shapes::IsRefusedWith;
using testing::ElementsAre;
using Cylinder = cadcam::zxCylinder<double>;

constexpr auto kUnits = zxMesh::Units::Metric;

// Only the first triangle records a neighbour: triangle 1, across the shared edge from 2 to 0.
zxMesh Square() {
  std::vector<cadcam::zxTriangle> triangles{{0, 1, 2}, {0, 2, 3}};
  triangles[0].neighbours[2] = 1;
  return {{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, triangles, kUnits};
}

zxMesh MeshOf(const Cylinder& cylinder, double tolerance) {
  return *cadcam::zxMeshFactory::CreateFromShape(cylinder, kUnits, tolerance);
}

TEST(Mesh, TakesItsListsAndIsPassedOnWithoutACopy) {
  std::vector<zxPoint3d> points(3);
  std::vector<cadcam::zxTriangle> triangles{{0, 1, 2}};
  // Taken before the moves, which leave both vectors without their storage.
  const void *pointStorage = points.data(), *triangleStorage = triangles.data();
  zxMeshArray first, second;
  first.AddMesh({std::move(points), std::move(triangles), kUnits});
  second.Append(first);
  EXPECT_EQ(second.GetMesh(0).GetPoints().data(), pointStorage);
  EXPECT_EQ(second.GetMesh(0).GetTriangles().data(), triangleStorage);
}

TEST(Mesh, ChangesLeaveItsCopiesAlone) {
  const zxMesh original = Square();
  zxMesh changed = original;
  // Puts corner 3 onto the diagonal from 0 to 2, so triangle 1 loses its area and with it the
  // direction of its normal.
  changed.SetPoint(3, {1, 1, 0});
  changed.RecomputeTriangleNormals();
  EXPECT_EQ(changed.GetTriangles()[0].normal, zxPoint3d(0, 0, 1));
  EXPECT_EQ(changed.GetTriangles()[1].normal, zxPoint3d());
  EXPECT_EQ(original.GetPoints(), Square().GetPoints());
  EXPECT_EQ(original.GetTriangles(), Square().GetTriangles());
}

TEST(Mesh, MergingRenumbersVerticesAndNeighbours) {
  zxMesh mesh = Square();
  mesh.AddMesh(mesh);
  EXPECT_DOUBLE_EQ(shapes::AreaOf(mesh), 8);
  EXPECT_THAT(mesh.GetTriangles()[2].vertices, ElementsAre(4, 5, 6));
  // Triangle 2 is the copy of triangle 0, so its neighbour 1 rises by 2 triangles to 3. The mark
  // for no neighbour must stay, as adding 2 would wrap it to 1.
  EXPECT_THAT(mesh.GetTriangles()[2].neighbours, ElementsAre(0xFFFFFFFF, 0xFFFFFFFF, 3));
}

TEST(Mesh, RefusesMissingAndNonFinitePoints) {
  EXPECT_THAT([] { zxMesh({{}, {}}, {{0, 1, 2}}, kUnits); }, IsRefusedWith("outside the mesh"));
  EXPECT_THAT([] { zxMesh({{0, NAN, 0}}, {}, kUnits); }, IsRefusedWith("not finite"));
  EXPECT_THAT([] { Square().SetPoint(4, {}); }, IsRefusedWith("outside the mesh"));
  EXPECT_THAT([] { Square().SetPoint(0, {INFINITY, 0, 0}); }, IsRefusedWith("not finite"));
}

TEST(Array, GrowsApartFromItsCopiesAndChecksIndices) {
  zxMeshArray array;
  array.AddMesh(Square());
  const zxMeshArray copy = array;
  array.Append(array);
  EXPECT_EQ(array.Size(), 2u);
  EXPECT_THAT([&] { copy.GetMesh(1); }, IsRefusedWith("outside the array"));
}

TEST(CylinderMesh, IsClosedFacesOutwardsAndStaysWithinTolerance) {
  const zxPoint3d base(1, 2, 3);
  for (zxPoint3d axis : {zxPoint3d(1, 0, 0), {0, 0, -1}, {0.48, 0.6, 0.64}}) {
    // Flat facets cut inside the circle, so the squared radius found from the volume lies just
    // below 25.
    EXPECT_THAT(shapes::VolumeOf(MeshOf({base, base + axis * 7, 5}, 0.01)) / (7 * std::numbers::pi),
                testing::AllOf(testing::Gt(4.99 * 4.99), testing::Lt(5 * 5)));
    // The axes have length 1, so the cross product's length is the distance from the axis. End
    // caps would fail here, as they hold points nearer to it.
    for (const auto& facet :
         shapes::FacetsOf(MeshOf({base, base + axis * 7, 5, Cylinder::kSide}, 0.01)))
      for (const zxPoint3d& probe : facet.Probes())
        ASSERT_NEAR(Cross(probe - base, axis).Length(), 5, 0.01);
  }
}

TEST(CylinderMesh, RefusesWhatHasNoMesh) {
  EXPECT_THAT([] { MeshOf({{}, {}, 1}, 0.1); }, IsRefusedWith("should be not equal"));
  EXPECT_THAT([] { MeshOf({{}, {1, 0, 0}, -1}, 0.1); }, IsRefusedWith("radius"));
  EXPECT_THAT([] { MeshOf({{}, {1, 0, 0}, 1}, 0); }, IsRefusedWith("above 0"));
  EXPECT_THAT([] { MeshOf({{}, {1, 0, 0}, 1e300}, 0.1); }, IsRefusedWith("too much work"));
}

}  // namespace
