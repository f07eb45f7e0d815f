/*
 * Reverses an array of two surfaces twice, one bare and one carrying a mesh, and looks at flags,
 * points and triangles. The bare surface has its flag toggled. The meshed one must have its
 * triangles turned over as well, while an earlier copy of the array stays as it was.
 */
#include <gmock/gmock.h>

#include "strategies/zxiSurfaceNormalsModifier.h"

namespace {

using namespace cadcam;
using testing::ElementsAre;

TEST(SurfaceNormals, TurnOverTogetherWithTheMeshThatASurfaceCarries) {
  zxSurface bare({2, 2}, {2, 2, 1.0}, 1, 1, zxUVKnotVectors::From({0, 0, 1, 1}, {0, 0, 1, 1}));
  zxSurface meshed = bare;
  bare.SetReversed(true);
  zxTriangle triangle(0, 1, 2, {0, 0, 1});
  triangle.neighbours = {0, 0, 0};
  meshed.SetMesh({{{0, 0, 0}, {2, 0, 0}, {0, 3, 0}}, {triangle}, zxMesh::Units::Metric});
  zxSurfArray surfaces;
  surfaces.AddSurface(bare);
  surfaces.AddSurface(meshed);
  const zxSurfArray modelsOwn = surfaces;

  zxiSurfaceNormalsModifier::ReverseSurfaces(surfaces);
  ASSERT_EQ(surfaces.Size(), 2u);
  EXPECT_FALSE(surfaces.GetSurface(0).IsReversed());
  EXPECT_FALSE(surfaces.GetSurface(0).HasMesh());
  EXPECT_TRUE(surfaces.GetSurface(1).IsReversed());
  EXPECT_EQ(surfaces.GetSurface(1).GetMesh().GetPoints(), meshed.GetMesh().GetPoints());
  // The normal is worked out anew from the points: (2, 0, 0) x (0, 3, 0) is (0, 0, 6), negative
  // for the reversed order, whatever length the old normal had.
  EXPECT_THAT(surfaces.GetSurface(1).GetMesh().GetTriangles(),
              ElementsAre(zxTriangle(2, 1, 0, {0, 0, -6})));
  EXPECT_THAT(modelsOwn.GetSurface(1).GetMesh().GetTriangles(), ElementsAre(triangle));

  zxiSurfaceNormalsModifier::ReverseSurfaces(surfaces);
  EXPECT_THAT(surfaces.GetSurface(1).GetMesh().GetTriangles(),
              ElementsAre(zxTriangle(0, 1, 2, {0, 0, 6})));
}

}  // namespace
