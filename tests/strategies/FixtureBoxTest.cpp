/*
 * Builds box meshes from a bounding box and a turned frame, and pins the order of corners and
 * triangles, the effect of each mapping on points and normals, and the boxes that are refused.
 */
#include <gmock/gmock.h>

#include "strategies/zxiFixtureBoxBuilder.h"

namespace {

using namespace cadcam;
using Mapping = zxiFixtureBoxBuilder::Mapping;

// At (10, 0, 0), turned a quarter about Z.
zxCoordinateSystem Frame() {
  zxCoordinateSystem frame;
  frame.SetOrigin({10, 0, 0});
  frame.SetDirX({0, 1, 0});
  frame.SetDirY({-1, 0, 0});
  return frame;
}

// The default mapping leaves the box where it is, so Frame() matters only to tests that pass
// another one.
zxMesh Build(const zx3dBoundingBox& box, Mapping mapping = Mapping::None) {
  return *zxiFixtureBoxBuilder::BuildBoxMesh(box, Frame(), mapping);
}

TEST(FixtureBox, HasItsCornersAndTrianglesInAFixedOrder) {
  const zxMesh box = Build({{1, 2, 3}, {4, 6, 8}});
  EXPECT_EQ(
      box.GetPoints(),
      (std::vector<zxPoint3d>{
          {1, 2, 3}, {1, 6, 3}, {4, 6, 3}, {4, 2, 3}, {1, 2, 8}, {1, 6, 8}, {4, 6, 8}, {4, 2, 8}}));
  const zxPoint3d x(1, 0, 0), y(0, 1, 0), up(0, 0, 1), down(0, 0, -1);
  // Each normal follows its corner order by the right-hand rule: for 3, 1, 0 the edges (-3, 4, 0)
  // and (-3, 0, 0) have a cross product along +Z.
  EXPECT_EQ(box.GetTriangles(), (std::vector<zxTriangle>{{3, 1, 0, up},
                                                         {3, 2, 1, up},
                                                         {0, 4, 7, y},
                                                         {0, 7, 3, y},
                                                         {0, 1, 4, x},
                                                         {1, 5, 4, x},
                                                         {1, 5, 2, y},
                                                         {2, 5, 6, y},
                                                         {2, 6, 7, x},
                                                         {2, 7, 3, x},
                                                         {4, 5, 7, down},
                                                         {7, 5, 6, down}}));
}

TEST(FixtureBox, IsMappedWithItsNormals) {
  const zx3dBoundingBox box({0, 0, 0}, {2, 3, 4});
  const zxMesh absolute = Build(box, Mapping::RelativeToAbsolute);
  // Corner 6 is (2, 3, 4) in the frame, which gives 10 - 3 = 7 along X and 2 along Y.
  EXPECT_EQ(absolute.GetPoints()[6], zxPoint3d(7, 2, 4));
  // A normal is turned but not shifted: +Y becomes the frame's Y direction, without the 10 of the
  // origin.
  EXPECT_EQ(absolute.GetTriangles()[6].normal, zxPoint3d(-1, 0, 0));
  // The inverse starts from (2, 3, 4) - (10, 0, 0) = (-8, 3, 4), which measures 3 along the
  // frame's X and 8 along its Y. The two cast numbers must give the same result.
  for (const auto mapping :
       {Mapping::AbsoluteToRelative, static_cast<Mapping>(3), static_cast<Mapping>(-1)})
    EXPECT_EQ(Build(box, mapping).GetPoints()[6], zxPoint3d(3, 8, 4));
}

TEST(FixtureBox, IsRefusedWhenEmptyOrWithoutNormals) {
  const std::string noNormal = "Cannot normalize a null or non-finite vector.";
  // The flat box has side triangles without area, and edges of 1e308 overflow to infinity when
  // multiplied, so neither yields a normal that can be scaled to length one.
  for (const auto& [box, reason] : std::vector<std::pair<zx3dBoundingBox, std::string>>{
           {{}, "Uninitialized bounding box used"},
           {{{0, 0, 0}, {1, 1, 0}}, noNormal},
           {{{1e308, 1e308, 0}, {0, 0, 1}}, noNormal},
       }) {
    EXPECT_THAT([&] { Build(box); }, testing::ThrowsMessage<misc::zxException>(reason));
  }
}

}  // namespace
