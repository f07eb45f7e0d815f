/*
 * Builds stock surfaces from boundary curves and checks them through their tessellation, by area
 * and by corner points, along with the warnings sent to the host. The fixture keeps the surfaces
 * and the host of the latest Build, and the tests read both after each call. The expected order of
 * the surfaces is the top and bottom cap of each region, then the walls.
 */
#include <gmock/gmock.h>
#include <zxgeolib/zxTessellator.h>

#include <cmath>

#include "Outlines.h"
#include "report/zxaMessageReporter.h"
#include "stock/zxiStockBoundaries.h"
#include "support/RecordingHost.h"

namespace {

using cadcam::zxCoordinateSystem;
using cadcam::zxMesh;
using cadcam::zxPoint3d;
using testing::ElementsAre;

// The stock is 5 high, so a wall's area is 5 times the length of its loop.
constexpr double kHigh = 3, kLow = -2;

class StockBoundaries : public testing::Test {
 protected:
  bool Build(std::vector<zxiCurvePtr> curves, const zxCoordinateSystem& plane = {}) {
    // Both are emptied first, so a test can build many times and still see only what the latest
    // call produced.
    surfaces = {};
    host.Clear();
    return zxiStockBoundaries(std::move(curves), kHigh, kLow, plane, &host.Reporter())
        .BuildStockFromBoundaries(surfaces);
  }

  zxMesh MeshOf(size_t surface) const {
    // Returned by value, so the mesh outlives the temporary tessellator. The index must be below
    // surfaces.Size().
    return *zxTessellator().GetTessellationFromSurf(surfaces.GetSurface(surface), 0.01);
  }

  support::RecordingHost host;
  zxSurfArray surfaces;
};

double Area(const zxMesh& mesh) {
  double area = 0;
  for (const auto& triangle : mesh.GetTriangles()) {
    const auto corner = [&](int i) { return mesh.GetPoints()[triangle.vertices[i]]; };
    // Half the length of the cross product has no sign, so the way a triangle faces does not
    // matter.
    area += Cross(corner(1) - corner(0), corner(2) - corner(0)).Length() / 2;
  }
  return area;
}

bool HasPoint(const zxMesh& mesh, const zxPoint3d& point) {
  return std::ranges::any_of(mesh.GetPoints(),
                             [&](auto& other) { return Distance(other, point) < 1e-7; });
}

zxCoordinateSystem WorkPlane(const zxPoint3d& normal) {
  // The normal must not be parallel to (0.3, 1, 0.2), or there would be no x axis.
  const zxPoint3d z = normal.Normalized(), x = UnitCross({0.3, 1, 0.2}, z);
  return {{100, -40, 7}, x, Cross(z, x), z};
}

TEST_F(StockBoundaries, CapsMeetTheWallsAndHaveTheRegionsAreaOnAnyWorkPlane) {
  // The outer loop is 10 wide and falls from 8 to 4, so its area is 60; the hole takes away 2.
  const Outline outer{{0, 0}, {10, 0}, {10, 4}, {0, 8}}, hole = Rectangle(1, 1, 3, 2);
  for (const zxPoint3d& normal : std::vector<zxPoint3d>{{0, 0, 1},
                                                        {0, 0, -1},
                                                        {1, 0, 0},
                                                        {1, 2, 3},
                                                        {-2, 1, -3},
                                                        {1e-9, 0, 1},
                                                        {1e-7, 1e-7, -1}}) {
    SCOPED_TRACE(testing::Message() << normal.x << ' ' << normal.y << ' ' << normal.z);
    const zxCoordinateSystem plane = WorkPlane(normal);
    ASSERT_TRUE(Build(ToCurves({hole, outer}), plane));
    ASSERT_EQ(surfaces.Size(), 4u);
    // Surface 3 is the wall of the hole, though the hole was passed in first: its length of 6
    // times 5 gives 30.
    EXPECT_NEAR(Area(MeshOf(3)), 6 * (kHigh - kLow), 1e-7);

    for (const auto& [cap, height] : {std::pair{MeshOf(0), kHigh}, {MeshOf(1), kLow}}) {
      EXPECT_NEAR(Area(cap), 60 - 2, 1e-7);
      for (const auto& [wall, outline] : {std::pair{MeshOf(2), outer}, {MeshOf(3), hole}}) {
        for (const auto& [x, y] : outline) {
          const zxPoint3d corner = plane.RelativeCoordToAbsoluteCoord({x, y, height});
          EXPECT_TRUE(HasPoint(cap, corner) && HasPoint(wall, corner)) << x << ", " << y;
        }
      }
    }
  }
}

TEST_F(StockBoundaries, GivesTwoCapsForEachRegionAndThenTheWalls) {
  const Outline square = Rectangle(0, 0, 2, 2);
  const Outline twiceRound{{0, 0}, {2, 0}, {2, 2}, {0, 0}, {2, 0}, {2, 2}};
  const struct {
    const char* name;
    std::vector<Outline> outlines;
    std::vector<double> areas;
  } cases[] = {
      {"a square", {square}, {4, 4, 40}},
      {"squares overlapping", {square, Rectangle(1, 1, 4, 4)}, {3, 3, 8, 8, 40, 60}},
      {"a figure of eight", {{{0, 0}, {8, 6}, {8, 0}, {0, 6}}}, {12, 12, 12, 12, 80, 80}},
      {"one boundary twice round", {twiceRound}, {2, 2, 34.142}},
      {"two boundaries that cancel", {square, square}, {}},
  };
  for (const auto& [name, outlines, expected] : cases) {
    EXPECT_TRUE(Build(ToCurves(outlines))) << name;
    std::vector<double> areas;
    for (size_t i = 0; i < surfaces.Size(); ++i) areas.push_back(Area(MeshOf(i)));
    EXPECT_THAT(areas, testing::Pointwise(testing::DoubleNear(1e-3), expected)) << name;
  }
}

TEST_F(StockBoundaries, TakesOnlyClosedCurvesOfMoreThanThreePoints) {
  // The ends may be 0.0009 apart but not 0.0011. The last point lies on the line from (0, 1) to
  // the start, so the area is 0.5 with or without it.
  EXPECT_TRUE(Build({CreatePolylineCurve2d({{0, 0}, {1, 0}, {0, 1}, {0, 0.0009}})}));
  EXPECT_NEAR(Area(MeshOf(0)), 0.5, 1e-12);

  EXPECT_FALSE(Build({CreatePolylineCurve2d({{0, 0}, {1, 0}, {0, 1}, {0, 0.0011}}),
                      CreatePolylineCurve2d({{0, 0}, {1, 0}, {0, 0}})}));
  EXPECT_THAT(host.warnings, ElementsAre("No valid stock boundaries were provided"));
  EXPECT_TRUE(surfaces.IsEmpty());
}

TEST_F(StockBoundaries, GivesNoStockForCoordinatesBeyondItsPrecision) {
  // The unit square would do on its own, but one boundary that is too large stops the whole build.
  EXPECT_FALSE(Build(ToCurves({Rectangle(0, 0, 1, 1), Rectangle(-1e30, -1e30, 1e30, 1e30)})));
  EXPECT_THAT(host.warnings, ElementsAre(testing::HasSubstr("too large")));
  EXPECT_TRUE(surfaces.IsEmpty());
}

}  // namespace
