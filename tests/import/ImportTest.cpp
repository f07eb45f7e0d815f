#include <cmath>
#include <limits>
#include <sstream>

#include "ImportFixture.h"

namespace {

using namespace blocks;
using cadcam::zxPoint3d;
using support::FailureOf;
using support::HostError;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::Pointwise;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr char kUnreadable[] = "Failed to read model file.";

// "group/face/entity:" and the heights of its surfaces (s) and meshes (m); "group:" and its curves.
std::string Outline(const zxiXbsrfModel& model) {
  std::ostringstream text;
  for (const zxiXbsrfGroup& group : model.groups) {
    for (const zxiXbsrfFace& face : group.faces) {
      for (const zxiXbsrfEntity& entity : face.entities) {
        text << group.id << '/' << face.id << '/' << static_cast<int32_t>(entity.id) << ':';
        for (double z : Heights(entity.surfaces)) text << 's' << z;
        for (double z : Heights(entity.meshes)) text << 'm' << z;
        text << ' ';
      }
    }
    for (const zxCurve& curve : group.curves)
      text << group.id << ":c" << curve.GetStartPoint().z << ' ';
  }
  return text.str();
}

class Import : public ImportFixture {
 protected:
  zxiXbsrfEntity ReadEntity(const std::string& content) {
    return *Read(content).groups.begin()->faces.begin()->entities.begin();
  }
};

TEST_F(Import, SortsGeometryByGroupFaceAndEntityInTheOrderOfFirstUse) {
  for (const auto& [content, outline] : std::vector<std::pair<std::string, std::string>>{
           {Group(4) + Face(2), ""},
           {Triangle(1) + Square(2) + Line(0, 1, 3), "0/0/-1:s2m1 0:c3 "},
           {Group(7) + Face(5) + Triangle(1) + Group(1) + Triangle(2) + Face(3) + Triangle(3) +
                Group(7) + Face(5) + Triangle(4),
            "7/5/-1:m1m4 1/5/-1:m2 1/3/-1:m3 "},
           {Entity(9, Triangle(1) + Entity(8, Triangle(2)) + Triangle(3)) + Triangle(4),
            "0/0/9:m1m3 0/0/8:m2 0/0/-1:m4 "},
           {Block("TNEE") + Entity(9, Face(5) + Line(0, 1, 1) + Square(2)), "0/5/9:s2 0:c1 "},
       }) {
    EXPECT_EQ(Outline(Read(content)), outline);
  }
}

TEST_F(Import, MakesOneMeshOfUnsharedCornersFromEachBlockOfFacets) {
  const std::string a = F32({0, 0, 0}), b = F32({2, 0, 0}), c = F32({0, 3, 0}), d = F32({0, 0, 4});
  const std::string unused = F32({9, 9, 9});
  for (const std::string& block : {
           Block("FACT", U32({2}) + a + b + c + a + d + c),
           Block("NFCT", U32({2}) + a + unused + b + unused + c + unused + a + unused + d + unused +
                             c + unused),
           Block("CFAC", U32({4, 2}) + a + b + c + d + U16({0, 1, 2, 0, 3, 2})),
       }) {
    SCOPED_TRACE(block.substr(0, 4));
    const zxMeshArray meshes = ReadEntity(block + Block("FACT", U32({0}))).meshes;
    ASSERT_EQ(meshes.Size(), 2u);
    EXPECT_EQ(
        meshes.GetMesh(0).GetPoints(),
        (std::vector<zxPoint3d>{{0, 0, 0}, {2, 0, 0}, {0, 3, 0}, {0, 0, 0}, {0, 0, 4}, {0, 3, 0}}));
    EXPECT_EQ(meshes.GetMesh(0).GetTriangles(),
              (std::vector<cadcam::zxTriangle>{{0, 1, 2, {0, 0, 6}}, {3, 4, 5, {-12, 0, 0}}}));
    EXPECT_TRUE(meshes.GetMesh(1).GetTriangles().empty());
  }
}

TEST_F(Import, KeepsTheShapeAndSideOfARationalSurface) {
  const double w = std::sqrt(0.5);
  const Patch quarterCylinder{
      .points = {2, 0, 0, 1, 2, 2, 0, w, 0, 2, 0, 1, 2, 0, 5, 1, 2, 2, 5, w, 0, 2, 5, 1},
      .nu = 3,
      .uKnots = {0, 0, 0, 1, 1, 1},
      .vKnots = {0, 0, 5, 5},
      .reversed = true};
  const zxSurfArray surfaces = ReadEntity(quarterCylinder.Bytes() + Square(0)).surfaces;
  for (const double u : {0.0, 0.3, 0.5, 1.0}) {
    const zxPoint3d point = surfaces.GetSurface(0).Evaluate(u, 4);
    EXPECT_NEAR(std::hypot(point.x, point.y), 2, 1e-12);
    EXPECT_NEAR(point.z, 4, 1e-12);
  }
  EXPECT_TRUE(surfaces.GetSurface(0).IsReversed());
  EXPECT_FALSE(surfaces.GetSurface(1).IsReversed());
}

TEST_F(Import, TrimsASurfaceOnlyWithTheCurvesOfItsLoops) {
  Patch patch = SquarePatch(0);
  patch.trims = {{0.5, 0.5, 1, 0.6, 0.6, 1},
                 {0, 0, 1, 1, 0, 1},
                 {1, 0, 1, 0, 1, 1},
                 {0, 1, 1, 0, 0, 1},
                 {0.1, 0.1, 1, 0.2, 0.1, 1, 0.1, 0.2, 1, 0.1, 0.1, 1}};
  EXPECT_TRUE(ReadEntity(patch.Bytes()).surfaces.GetSurface(0).GetTrimLoops().empty());

  patch.loops = {{1, 3}, {4, 4}};
  const zxSurface trimmed = ReadEntity(patch.Bytes()).surfaces.GetSurface(0);
  EXPECT_TRUE(trimmed.HasOuterLoop());
  ASSERT_EQ(trimmed.GetTrimLoops().size(), 2u);
  EXPECT_EQ(trimmed.GetTrimLoops()[0].GetCurve().Sample(1e-3),
            (std::vector<zxPoint3d>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}));
  EXPECT_EQ(trimmed.GetTrimLoops()[1].GetCurve().GetCurveNet().size(), 4u);
}

TEST_F(Import, ScalesTheWeightsOfACurveAndReportsThoseThatSpanTooMuch) {
  struct Case {
    Numbers given, used;
    std::vector<HostError> errors = {};
  };
  for (const auto& [given, used, errors] : {
           Case{{0.001, 100}, {0.001, 100}},
           {{1, 500}, {0.2, 100}},
           {{0.0001, 1}, {0.001, 10}},
           {{0.00001, 200},
            {0.000005, 100},
            {{1, "Unable to scale curve weights within the accepted range."}}},
           {{0.0001, 50},
            {0.001, 500},
            {{1, "Unable to scale weights within the accepted range."}}},
       }) {
    const zxiXbsrfModel model = Read(Curve({0, 0, 0, given[0], 1, 0, 0, given[1]}, {0, 0, 1, 1}));
    const auto& net = model.groups.begin()->curves.at(0).GetCurveNet();
    EXPECT_THAT((Numbers{net[0].weight, net[1].weight}), Pointwise(DoubleEq(), used));
    EXPECT_EQ(host.errors, errors);
  }
}

TEST_F(Import, OfAFileThatIsMissingCorruptOrRefusedByTheEngineEndsTheRun) {
  const auto expectFailure = [&](const std::string& path) {
    EXPECT_EQ(FailureOf([&] { ReadFile(path); }), kUnreadable);
    EXPECT_THAT(host.errors, testing::Contains(HostError{8, kUnreadable}).Times(1));
  };
  expectFailure(folder.Path("missing.xbsrf"));
  expectFailure(folder.Path());

  const Numbers ends = {0, 0, 0, 1, 1, 0, 0, 1}, square = SquarePatch(0).points;
  for (const auto& [fault, bytes] : std::vector<std::pair<const char*, std::string>>{
           {"empty", ""},
           {"another format", "solid cube\nfacet normal 0 0 1\n"},
           {"cut off", kOpening + Square(0).substr(0, 100)},
           {"corner not a number", File(Triangle(std::numeric_limits<float>::quiet_NaN()))},
           {"negative degree", File(Curve(ends, {0}))},
           {"degree 1 in 16 bits", File(Curve(ends, Numbers(65540, 1)))},
           {"falling knots", File(Curve(ends, {1, 1, 0, 0}))},
           {"zero weight", File(Curve({0, 0, 0, 0, 1, 0, 0, 1}, {0, 0, 1, 1}))},
           {"weight not a number", File(Curve({0, 0, 0, kNaN, 1, 0, 0, 1}, {0, 0, 1, 1}))},
           {"no knots", File(Patch{.points = square, .uKnots = {}}.Bytes())},
           {"point not a number", File(Square(kNaN))},
           {"trim of one point",
            File(Patch{.points = square, .trims = {{0, 0, 1}}, .loops = {{0, 0}}}.Bytes())},
       }) {
    SCOPED_TRACE(fault);
    expectFailure(folder.Write("bad.xbsrf", bytes));
  }
}

TEST_F(Import, ShowsTheNumbersOfARefusedSurfaceBeforeTheEnginesReason) {
  const Patch patch{.points = {0, 0, 0, 1, 1.23456789, 0, 0, 2, 0, 1, 0, 3, 1, 1, 7, 4},
                    .uKnots = {0, 1, 0.5, 2}};
  EXPECT_EQ(FailureOf([&] { Read(patch.Bytes()); }), kUnreadable);

  const std::string points =
      "pnet: { {  { 0, 0, 0 }, { 0, 1, 0 },} \n"
      "{  { 1.23457, 0, 0 }, { 1, 1, 7 },} \n"
      "} \n";
  const std::string rest =
      "uDegree: 1\nvDegree: 1\n"
      "uKnots: { 0, 1, 0.5, 2, }\nvKnots: { 0, 0, 1, 1, }\n"
      "hasOuterLoop: 0\n";
  EXPECT_THAT(host.debug, ElementsAre("=========== ZENTRIX ==============\n" + points +
                                          "wnet: { { 1,3,} \n{ 2,4,} \n} \n" + rest,
                                      "=========== ORIGINAL ==============\n" + points +
                                          "wnet: { { 1, 3, } \n{ 2, 4, } \n} \n" + rest,
                                      "The knots decrease."));
}

}  // namespace
