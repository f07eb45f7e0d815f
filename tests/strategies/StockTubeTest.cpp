/*
 * Checks the mesh of the tube that serves as bar stock, built along X from a start, an end, a
 * radius and a tolerance. The tolerance decides how many segments the rings get, so the tests
 * cover its two extremes as well as the order of points and triangles.
 */
#include <gmock/gmock.h>
#include <zxUtil/zxException.h>

#include <limits>

#include "strategies/zxiStockTubeBuilder.h"
#include "support/Failures.h"

namespace {

using namespace support;
using Corners = std::array<uint32_t, 3>;

TEST(StockTube, ListsTheCapsAndThenTheSide) {
  const auto tube = zxiStockTubeBuilder::BuildTube(-1, 4, 2, 2);
  const auto& points = tube->GetPoints();
  // Three segments give two cap centres and two rings of three. The first ring starts at 2 and the
  // second at 5, so point 2 faces point 5.
  ASSERT_EQ(points.size(), 8u);
  EXPECT_EQ(points[0], cadcam::zxPoint3d(-1, 0, 0));
  EXPECT_EQ(points[1], cadcam::zxPoint3d(4, 0, 0));
  EXPECT_EQ(points[2], cadcam::zxPoint3d(-1, 2, 0));
  EXPECT_EQ(points[5], cadcam::zxPoint3d(4, 2, 0));
  EXPECT_GT(points[3].z, 0);

  std::vector<Corners> corners;
  for (const cadcam::zxTriangle& triangle : tube->GetTriangles())
    corners.push_back(triangle.vertices);
  // clang-format off
  EXPECT_EQ(corners, (std::vector<Corners>{{0, 2, 3}, {0, 3, 4}, {0, 4, 2},
                                           {1, 5, 6}, {1, 6, 7}, {1, 7, 5},
                                           {2, 5, 3}, {3, 5, 6},
                                           {3, 6, 4}, {4, 6, 7},
                                           {4, 7, 2}, {2, 7, 5}}));
  // clang-format on
}

TEST(StockTube, TakesAToleranceAboveTheRadiusAsTheRadius) {
  for (const double tolerance : {10.5, 19.99, 20.0, 1e300})
    EXPECT_EQ(zxiStockTubeBuilder::BuildTube(0, 1, 10, tolerance)->GetPoints().size(), 8u);
}

// With a radius of 10, a million segments stand off by 4.9e-11.
TEST(StockTube, RefusesAToleranceThatNoRingOfReasonableSizeMeets) {
  // NaN needs its own case because comparing it with any bound gives false.
  for (const double tolerance :
       {4.9e-11, 1e-320, 0.0, -0.01, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(FailureOf([&] { zxiStockTubeBuilder::BuildTube(0, 1, 10, tolerance); }),
              OutOfBoundsText("surfaceTolerance"))
        << tolerance;
  }
}

TEST(StockTube, FailsWithoutLength) {
  // Equal ends leave no length to mesh.
  EXPECT_THROW(zxiStockTubeBuilder::BuildTube(3, 3, 10, 0.01), misc::zxException);
}

}  // namespace
