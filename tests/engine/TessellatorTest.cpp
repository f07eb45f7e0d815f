/*
 * Tessellates surfaces whose true shape is known and measures the result: area, distance of probe
 * points from the surface, normals and open edges. The helpers build trimmed planes, skins between
 * curves, a cylinder and a sphere, and MeshOf runs them through the tessellator. Trim loops are
 * drawn in u and v, which on a plate are lengths but on the skins here need scaling. Loops combine
 * by the even-odd rule, whatever their order or winding. The last tests cover refused input and
 * the surface builder.
 */
#include <gmock/gmock.h>
#include <zxgeolib/zxSurfaceBuilder.h>
#include <zxgeolib/zxTessellator.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <random>

#include "Shapes.h"

namespace {

using cadcam::zxMesh;
using cadcam::zxPoint3d;
using shapes::AreaOf;
using shapes::Circle;
using shapes::FacetsOf;
using shapes::IsRefusedWith;
using std::numbers::pi;
using Polygon = std::vector<zxPoint3d>;
using Loops = std::vector<zxTrimLoop>;

Polygon Rectangle(double x0, double y0, double x1, double y1) {
  return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
}

Loops LoopsOf(const std::vector<Polygon>& polygons) {
  Loops loops;
  for (const Polygon& polygon : polygons) loops.emplace_back(zxCurve::Polyline(polygon));
  return loops;
}

zxSurface Plate(const Loops& loops) {
  return zxSurfaceBuilder::CreateTrimmedPlanSurface({0, 0, 1}, 0.1, loops);
}

zxSurface Skin(const std::vector<zxCurve>& curves) {
  return zxSurfaceBuilder::CreateSkinSurface(shapes::ArrayOf(curves), 1);
}

// Keeps the shape of s but neither its own loops nor its reversed flag. Without an outer loop, the
// loops cut holes in the whole surface.
zxSurface Trimmed(const zxSurface& s, const Loops& loops, bool hasOuterLoop = true) {
  return {s.GetPoints(),
          s.GetWeights(),
          s.GetUDegree(),
          s.GetVDegree(),
          cadcam::zxUVKnotVectors::From(s.GetUKnots(), s.GetVKnots()),
          loops,
          hasOuterLoop};
}

// Radius 5 and height 8 about Z; u runs from 0 to 4 and v from 0 to 1.
zxSurface Cylinder() { return Skin({Circle(5), Circle(5, {0, 0, 8})}); }

// Radius 5; u runs from 0 to 4 about Z, and v from 0 to 2 between the poles.
zxSurface Sphere() {
  const zxCurve circle = Circle(1);
  cadcam::zx2dPoint3dMatrix points(9, 5);
  cadcam::zx2dWeightMatrix weights(9, 5);
  for (size_t u = 0; u < 9; ++u) {
    for (size_t v = 0; v < 5; ++v) {
      const auto &around = circle.GetCurveNet()[u], &up = circle.GetCurveNet()[v];
      // The circle's first five points make a half circle: up.y is the distance from the axis and
      // -up.x the height. For v = 0, up is (1, 0), so all nine points fall on the lower pole (0,
      // 0, -5).
      points[u][v] = zxPoint3d(around.x * up.y, around.y * up.y, -up.x) * 5;
      weights[u][v] = around.weight * up.weight;
    }
  }
  return {points, weights, 2, 2,
          cadcam::zxUVKnotVectors::From(circle.GetKnotVector(), {0, 0, 0, 1, 1, 2, 2, 2})};
}

zxMesh MeshOf(const zxSurface& surface, double tolerance = 0.01) {
  const auto mesh = zxTessellator().GetTessellationFromSurf(surface, tolerance);
  return mesh ? *mesh : zxMesh();
}

// The length of the edges that only one triangle has: a crack in the mesh adds to it.
double RimOf(const zxMesh& mesh) {
  // The smaller vertex number comes first, so both directions of an edge count together. The two
  // sides of a crack are different edges, each counted once.
  std::map<std::pair<uint32_t, uint32_t>, int> uses;
  for (const auto& triangle : mesh.GetTriangles())
    for (int i = 0; i < 3; ++i)
      ++uses[std::minmax(triangle.vertices[i], triangle.vertices[(i + 1) % 3])];
  double length = 0;
  for (const auto& [edge, count] : uses)
    if (count == 1) length += Distance(mesh.GetPoints()[edge.first], mesh.GetPoints()[edge.second]);
  return length;
}

bool IsInside(const zxPoint3d& p, const Polygon& polygon) {
  bool inside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const zxPoint3d &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
    // Flips for each edge that a ray from p towards greater x crosses. An end at exactly p's
    // height counts as below, so a corner the outline passes through is not counted twice, and
    // level edges are skipped, which keeps the divisor from being 0.
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
      inside = !inside;
  }
  return inside;
}

TEST(Tessellator, CurvedSurfacesKeepTheirAreaSideAndTolerance) {
  using Foot = std::function<zxPoint3d(const zxPoint3d&)>;
  const Foot onAxis = [](const zxPoint3d& p) { return zxPoint3d(0, 0, p.z); };
  const Foot atCentre = [](const zxPoint3d&) { return zxPoint3d(); };
  // The whole cylinder has 2 * pi * 5 * 8 = 80 * pi. The window takes a quarter turn over half the
  // height, 2.5 * pi * 4 = 10 * pi. The loop beyond the edge is clipped to u from 0 to 2 and v
  // from 0.5 to 1, which leaves 5 * pi * 4 = 20 * pi.
  const struct {
    const char* name;
    zxSurface surface;
    Foot foot;  // the point from which the surface is 5 away
    double area;
  } cases[] = {
      {"cylinder", Cylinder(), onAxis, 80 * pi},
      {"cut slantwise", Trimmed(Cylinder(), LoopsOf({{{0, 0, 0}, {4, 0, 0}, {4, 1, 0}}})), onAxis,
       40 * pi},
      {"window", Trimmed(Cylinder(), LoopsOf({Rectangle(1, 0.25, 2, 0.75)}), false), onAxis,
       70 * pi},
      {"loop beyond the edge", Trimmed(Cylinder(), LoopsOf({Rectangle(-3, 0.5, 2, 9)})), onAxis,
       20 * pi},
      {"sphere", Sphere(), atCentre, 100 * pi},
      {"octant", Trimmed(Sphere(), LoopsOf({Rectangle(1, 1, 2, 2)})), atCentre, 12.5 * pi}};

  for (auto [name, surface, foot, area] : cases) {
    for (auto [tolerance, reversed] : {std::pair{0.1, true}, {0.01, false}}) {
      SCOPED_TRACE(name);
      surface.SetReversed(reversed);
      const zxMesh mesh = MeshOf(surface, tolerance);
      // The relative error allowed is tolerance over radius, 2 % for 0.1.
      EXPECT_NEAR(AreaOf(mesh), area, area * tolerance / 5);
      for (const shapes::Facet& facet : FacetsOf(mesh)) {
        const zxPoint3d outwards = (facet.Centre() - foot(facet.Centre())).Normalized();
        ASSERT_NEAR(Dot(facet.normal, outwards), reversed ? -1 : 1, 0.1);
        // The stored normal must agree with the winding, also on a reversed surface.
        ASSERT_LT(Distance(facet.normal, facet.AreaVector().Normalized()), 1e-9);
        for (const zxPoint3d& p : facet.Probes()) ASSERT_NEAR(Distance(p, foot(p)), 5, tolerance);
      }
    }
  }
}

// Between x = -1 and 1 the chord z = x meets the cubic at the centre, so a check there finds no
// error, though it reaches 0.38 near x = 0.58.
TEST(Tessellator, SeesATwistAndAnSShapeThatCellCentresMiss) {
  const auto wave = [](double y) {  // z = x^3 for x from -1 to 3: a cell is centred on x = 0
    return zxCurve(
        std::vector<cadcam::zxControlPoint>{
            {-1, y, -1}, {1.0 / 3, y, 3}, {5.0 / 3, y, -9}, {3, y, 27}},
        3, {0, 0, 0, 0, 1, 1, 1, 1});
  };
  for (const auto& facet : FacetsOf(MeshOf(Skin({wave(0), wave(1)}))))
    for (const zxPoint3d& p : facet.Probes()) ASSERT_NEAR(p.z, p.x * p.x * p.x, 0.01);

  // Straight along u and along v, so only the inside of a cell shows the twist: at the middle z is
  // 1, while the two diagonals pass at 0 and 2.
  const zxSurface saddle =
      Skin({zxCurve::Polyline({{0, 0, 0}, {2, 0, 0}}), zxCurve::Polyline({{0, 2, 0}, {2, 2, 4}})});
  for (const auto& facet : FacetsOf(MeshOf(saddle)))
    for (const zxPoint3d& p : facet.Probes()) ASSERT_NEAR(p.z, p.x * p.y, 0.01);
}

TEST(Tessellator, RoundHolesAreWithinToleranceHoweverTheParametersAreStretched) {
  const zxSurface unitSquare = Skin({zxCurve::Polyline({{0, 0, 0}, {100, 0, 0}}),
                                     zxCurve::Polyline({{0, 100, 0}, {100, 100, 0}})});
  // One unit of u or v is 100 long here, so the radii become 50 and 10, and the tolerance of 0.01
  // is only 0.0001 in parameters.
  const zxMesh mesh = MeshOf(Trimmed(unitSquare, {zxTrimLoop(Circle(0.5, {0.5, 0.5, 0})),
                                                  zxTrimLoop(Circle(0.1, {0.4, 0.5, 0}))}));
  EXPECT_NEAR(AreaOf(mesh), pi * (50 * 50 - 10 * 10), 2 * pi * 50 * 0.01);
  for (const auto& facet : FacetsOf(mesh))
    for (const zxPoint3d& p : facet.Probes()) ASSERT_GE(Distance(p, {40, 50, 0}), 10 - 0.01);
}

TEST(Tessellator, TrimmingACreasedSurfaceIsExactAndLeavesNoCrack) {
  const zxSurface roof = Skin({zxCurve::Polyline({{0, 0, 0}, {3, 0, 4}, {6, 0, 0}}),
                               zxCurve::Polyline({{0, 5, 0}, {3, 5, 4}, {6, 5, 0}})});
  const zxMesh mesh =
      MeshOf(Trimmed(roof, LoopsOf({{{0.5, 0.1, 0}, {1.3, 0.1, 0}, {1.3, 0.7, 0}}})));
  // One unit of u or v is 5 long, so the loop's sides of 0.8 and 0.6 become 4 and 3. It crosses
  // the crease at u = 1, where unmatched edges would lengthen the rim beyond 12.
  EXPECT_NEAR(AreaOf(mesh), 4 * 3 / 2, 1e-7);
  EXPECT_NEAR(RimOf(mesh), 3 + 4 + 5, 1e-7);
}

TEST(Tessellator, PlatesAreExactAlsoWhereLoopsTouchOrCross) {
  const Polygon square = Rectangle(0, 0, 6, 6);
  // The island case gives 36 - 16 + 1 = 21 with the outer loop listed second and the hole wound
  // the other way. The figure of eight is two triangles of 9. The spike has no width, and a loop
  // given twice cancels itself.
  const struct {
    const char* name;
    std::vector<Polygon> polygons;
    double area;
  } cases[] = {
      {"hole", {square, Rectangle(1, 1, 2, 3)}, 34},
      {"island", {Rectangle(2, 2, 3, 3), square, Rectangle(5, 1, 1, 5)}, 21},
      {"holes corner to corner", {square, Rectangle(1, 1, 3, 3), Rectangle(3, 3, 5, 5)}, 28},
      {"hole touching all sides", {square, {{3, 0, 0}, {6, 3, 0}, {3, 6, 0}, {0, 3, 0}}}, 18},
      {"shared edge", {square, Rectangle(0, 1, 2, 2)}, 34},
      {"figure of eight", {{{0, 0, 0}, {6, 6, 0}, {6, 0, 0}, {0, 6, 0}}}, 18},
      {"spike", {{{0, 0, 0}, {6, 0, 0}, {9, 9, 0}, {6, 0, 0}, {6, 0, 0}, {0, 6, 0}}}, 18},
      {"loop twice", {square, square}, 0}};
  for (const auto& [name, polygons, area] : cases) {
    const zxMesh mesh = MeshOf(Plate(LoopsOf(polygons)));
    EXPECT_NEAR(AreaOf(mesh), area, 1e-12) << name;
    for (const zxPoint3d& point : mesh.GetPoints()) EXPECT_EQ(point.z, 0.1) << name;
  }
}

// Corners on a small lattice make edges overlap and meet in threes; turning and shaking them makes
// that almost so.
TEST(Tessellator, TangledLoopsCoverExactlyThePointsInsideAnOddNumberOfThem) {
  std::mt19937 random(1);
  const auto uniform = [&](double size) { return size * random() / random.max(); };
  for (int run = 0; run < 300; ++run) {
    // Every sixth run, from 0 on, is neither turned nor shaken and keeps its corners exactly on
    // the lattice. Shaking moves a coordinate by at most 1e-7.
    const double angle = run % 2 ? uniform(pi) : 0,
                 shake = run % 3 ? std::pow(10, -7 - uniform(3)) : 0;
    const auto place = [&](double x, double y) {
      return zxPoint3d(x * std::cos(angle) - y * std::sin(angle) + uniform(shake),
                       x * std::sin(angle) + y * std::cos(angle) + uniform(shake), 0);
    };
    const int size = 2 + run % 5;
    std::vector<Polygon> polygons(2 + random() % 4);
    for (Polygon& polygon : polygons)
      for (int corner = 0; corner < 7; ++corner)
        polygon.push_back(place(random() % size, random() % size));

    const std::vector<shapes::Facet> facets = FacetsOf(MeshOf(Plate(LoopsOf(polygons))));
    for (int probe = 0; probe < 20; ++probe) {
      const zxPoint3d p = place(uniform(size - 1), uniform(size - 1));
      // The facets are counted without a remainder, so two that overlap fail just as a gap does.
      ASSERT_EQ(std::ranges::count_if(facets,
                                      [&](auto& f) {
                                        return IsInside(p, {f.a, f.b, f.c});
                                      }),
                std::ranges::count_if(polygons, [&](auto& q) { return IsInside(p, q); }) % 2)
          << "run " << run;
    }
  }
}

TEST(Tessellator, CopesWithAThousandHolesAndALoopOfAHundredThousandPoints) {
  constexpr int kPoints = 100'000;
  std::vector<Polygon> polygons(1);
  for (int i = 0; i < kPoints; ++i)
    polygons[0].emplace_back(99 * std::cos(2 * pi * i / kPoints),
                             99 * std::sin(2 * pi * i / kPoints), 0);
  // 40 by 25 squares of area 1 make the 1000 subtracted below.
  for (int x = -40; x < 40; x += 2)
    for (int y = -25; y < 25; y += 2) polygons.push_back(Rectangle(x, y, x + 1, y + 1));
  EXPECT_NEAR(AreaOf(MeshOf(Plate(LoopsOf(polygons)))),
              kPoints * 99 * 99 * std::sin(2 * pi / kPoints) / 2 - 1000, 1e-6);
}

TEST(Tessellator, CopesWithALongEdgeCloseToManyPointsInALine) {
  // A triangle with base 1 and height 60,000. Its closing edge, 100,000 long, stays within about
  // 0.6 of the row of points, which rounding keeps from being quite straight.
  Polygon wedge{{0, 1, 0}};
  for (int i = 0; i <= 100'000; ++i) wedge.emplace_back(i * 0.6, i * 0.8, 0);
  EXPECT_NEAR(AreaOf(MeshOf(Plate(LoopsOf({wedge})))), 30'000, 0.1);
}

TEST(Tessellator, LeavesOutSurfacesWithoutArea) {
  zxSurfArray surfaces;
  // The first has no height, and the second's loop lies wholly outside u from 0 to 4 and v from 0
  // to 1, so only the plate is left.
  surfaces.AddSurface(Skin({Circle(1), Circle(1)}));
  surfaces.AddSurface(Trimmed(Cylinder(), LoopsOf({Rectangle(5, 5, 6, 6)})));
  surfaces.AddSurface(Plate(LoopsOf({Rectangle(0, 0, 2, 3)})));
  const auto meshes = zxTessellator().GetTessellationFromSurfArray(surfaces, 0.01);
  ASSERT_EQ(meshes->Size(), 1u);
  EXPECT_DOUBLE_EQ(AreaOf(meshes->GetMesh(0)), 6);
}

TEST(Tessellator, RefusesBadTolerancesAndEndlessWork) {
  // NaN fails every ordered comparison, so a test for tolerance <= 0 would let it pass.
  for (double tolerance : {0.0, -1.0, double{NAN}, double{INFINITY}})
    EXPECT_THAT([&] { MeshOf(Sphere(), tolerance); }, IsRefusedWith("above 0"));
  EXPECT_THAT([] { MeshOf(Sphere(), 1e-300); }, IsRefusedWith("too much work"));

  // The doubled knot at 1 lets this curve of degree 1 jump from z = 0 to z = 1. No division of the
  // cells closes the jump, so a limit on the work has to end it.
  const auto torn = [](double y) {
    return zxCurve(std::vector<cadcam::zxControlPoint>{{0, y, 0}, {1, y, 0}, {1, y, 1}, {2, y, 1}},
                   1, {0, 0, 1, 1, 2, 2});
  };
  EXPECT_THAT([&] { MeshOf(Skin({torn(0), torn(1)})); }, IsRefusedWith("too much work"));
}

TEST(Surface, RefusesInvalidDataInEitherDirection) {
  const auto make = [](size_t weightRows, double weight, std::vector<double> uKnots,
                       std::vector<double> vKnots) {
    zxSurface({2, 2}, {weightRows, 2, weight}, 1, 1, cadcam::zxUVKnotVectors::From(uKnots, vKnots));
  };
  const std::vector<double> good{0, 0, 1, 1};
  EXPECT_THAT([&] { make(2, 1, {0, 0, 1}, good); }, IsRefusedWith("does not fit"));
  EXPECT_THAT([&] { make(2, 1, good, {1, 1, 0, 0}); }, IsRefusedWith("decrease"));
  EXPECT_THAT([&] { make(2, -1, good, good); }, IsRefusedWith("not above 0"));
  EXPECT_THAT([&] { make(1, 1, good, good); }, IsRefusedWith("one weight for each"));
}

TEST(SurfaceBuilder, APlaneHasTheAxesOfTheSmallestRotationOntoItsNormal) {
  // u and v are where the rotation takes the X and Y axes. For a normal straight down many
  // rotations are equally small, and the half turn about X is expected. A normal 1e-13 off is
  // still treated so; at 1e-11 the turn is about Y, and u becomes -X.
  const struct {
    zxPoint3d normal, u, v;
  } cases[] = {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
               {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
               {{1e-13, 0, -1}, {1, 0, 0}, {0, -1, 0}},
               {{1e-11, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
               {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
               {{0, -0.6, -0.8}, {1, 0, 0}, {0, -0.8, 0.6}},
               {{0.6, 0.8, 0}, {0.64, -0.48, -0.6}, {-0.48, 0.36, -0.8}}};
  for (const auto& [normal, u, v] : cases) {
    const zxSurface plane =
        zxSurfaceBuilder::CreateTrimmedPlanSurface(normal, 7, LoopsOf({Rectangle(-1, 1, 4, 5)}));
    // Parameters are lengths from the plane's point nearest to the origin, not from a corner of
    // the loop.
    EXPECT_LT(Distance(plane.Evaluate(2, 3), normal * 7 + u * 2 + v * 3), 1e-9) << normal.x;
    EXPECT_LT(Distance(FacetsOf(MeshOf(plane)).at(0).normal, normal), 1e-9);
  }
}

TEST(SurfaceBuilder, AWallIsTwoTrianglesForEachSide) {
  const zxMesh wall =
      MeshOf(Skin({zxCurve::Polyline({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}, {0, 0, 0}}),
                   zxCurve::Polyline({{0, 0, 2}, {3, 0, 2}, {3, 4, 2}, {0, 0, 2}})}),
             1e-9);
  // Flat sides need no further division even at 1e-9; the area is (3 + 4 + 5) * 2.
  EXPECT_EQ(wall.GetTriangles().size(), 6u);
  EXPECT_DOUBLE_EQ(AreaOf(wall), 24);
}

TEST(SurfaceBuilder, RefusesWhatItCannotBuild) {
  EXPECT_THAT([] { Plate({}); }, IsRefusedWith("no area"));
  EXPECT_THAT([] { Skin({Circle(1)}); }, IsRefusedWith("at least two"));
  EXPECT_THAT(
      [] {
        // The circle has nine control points, the line only two.
        Skin({Circle(1), zxCurve::Polyline({{}, {1, 0, 0}})});
      },
      IsRefusedWith("differ"));
}

}  // namespace
