/*
 * Polylines are turned into curves and read back as points, first through the conversion functions
 * and then through job nodes that hold arrays of them. The expected values fix which points
 * survive, how parameters map to points, that each pointer has its own curve, and which fault is
 * reported for a bad array.
 */
#include "NodeFixture.h"
#include "input/zxiCurveConversions.h"

namespace {

using namespace support;
using testing::ElementsAre;
using Points2d = std::vector<zxiPoint2d>;
using Points3d = std::vector<zxiPoint3d>;

TEST(Polyline, DropsAPointThatRepeatsTheOneBeforeItInTheInput) {
  // Neighbours lie 5e-13 apart, the ends 4.5e-12. All points go, because each is compared with the
  // one before it in the input; measured against the last point kept, some would stay.
  Points2d drift;
  for (int i = 0; i < 10; ++i) drift.push_back({i * 5e-13, 0});
  for (const auto& [given, kept] : std::vector<std::pair<Points2d, Points2d>>{
           {{}, {}},
           {{{1, 2}}, {}},
           {{{0, 0}, {0, 1e-13}}, {}},
           {drift, {}},
           {{{0, 0}, {0, 2e-12}}, {{0, 0}, {0, 2e-12}}},
           {{{0, 0}, {0, 0}, {1, 0}}, {{0, 0}, {1, 0}}},
           {{{0, 0}, {1, 2}, {0, 0}}, {{0, 0}, {1, 2}, {0, 0}}},
       }) {
    const zxiCurvePtr curve = CreatePolylineCurve2d(given);
    EXPECT_EQ(curve.IsNull() ? Points2d() : GetUVCurvePoints(curve), kept);
  }
}

TEST(Polyline, PassesEachPointAtItsIndex) {
  const Points3d points = {{0, 0, 0}, {0, 0, 5}, {1, 2, 3}, {9, 0, 0}};
  const zxiCurvePtr curve = CreatePolylineCurve3d(points);
  EXPECT_EQ(GetCurveControlPoints(curve), points);
  // Knots go up by one per segment whatever its length, so parameter 2 gives the third point, {1,
  // 2, 3}. The end knots are doubled to clamp the curve.
  EXPECT_THAT(curve.get()->GetKnotVector(), ElementsAre(0, 0, 1, 2, 3, 3));
  EXPECT_EQ(curve.get()->GetCurveNet()[1].weight, 1);
}

TEST(Curve, KeepsItsShapeWhenLifted) {
  const zxCurve arc(std::vector<cadcam::zxUVControlPoint>{{1, 0, 1}, {1, 1, 0.5}, {0, 1, 2}}, 2,
                    {0, 0, 0, 4, 4, 4});
  const zxiCurvePtr lifted = LiftUVCurveToZ(zxiCurvePtr(arc), 7);
  for (const double t : {0.0, 1.0, 2.5, 4.0})
    EXPECT_LT(Distance(lifted.get()->Evaluate(t), arc.Evaluate(t) + zxiPoint3d(0, 0, 7)), 1e-12);
}

TEST(Curve, IsNeverSharedBetweenPointers) {
  zxiCurvePtr source = CreatePolylineCurve2d({{0, 0}, {1, 0}});
  zxiCurvePtr assigned;
  const zxiCurvePtr null = assigned;
  // Assigning has to copy the curve itself: source is extended to x = 5 and then reset, yet
  // assigned must still end at x = 1. The pointer copied while assigned was null stays null.
  assigned = source;
  *source.get() += zxCurve::Polyline({{1, 0, 0}, {5, 0, 0}});
  source.reset(nullptr);
  EXPECT_EQ(GetUVCurvePoints(assigned), (Points2d{{0, 0}, {1, 0}}));
  EXPECT_TRUE(null.IsNull());
}

using CurveArrays = NodeFixture;

TEST_F(CurveArrays, AreReadInThePlaneOrInSpace) {
  const zxiJobNode node = Holding("[[[0, 0, 1], [3, 4, 2]], [[5, 5, 5], [6, 5, 5]]]");
  EXPECT_EQ(GetUVCurvePoints(node.GetCurveArray2dOr("k", {}).at(0)), (Points2d{{0, 0}, {3, 4}}));
  EXPECT_EQ(GetCurveControlPoints(node.GetCurveArray3dResult("k")->at(1)),
            (Points3d{{5, 5, 5}, {6, 5, 5}}));
}

TEST_F(CurveArrays, AreRefusedForOneBadPolyline) {
  const std::string noCurve = "Unable to create valid curve.";
  struct Case {
    std::string value, inPlane, inSpace;
  };
  // The size of a point is checked before a curve is made: [[1, 1], [1, 1]] gives no curve in the
  // plane, but in space it already fails for not being 3d.
  for (const auto& [value, inPlane, inSpace] : {
           Case{"null", "Not an array.", "Not an array."},
           {"[[[0, 0, 0], [1, 0, 0]], []]", noCurve, noCurve},
           {"[[[1, 1], [1, 1]]]", noCurve, "Point is not 3d."},
           {"[[[1], [2]]]", "Point is not 2d.", "Point is not 3d."},
       }) {
    const zxiJobNode node = Holding(value);
    std::vector<zxiCurvePtr> curves;
    EXPECT_EQ(FailureOf([&] { node.ReadCurveArray2d("k", curves); }), WrongTypeText("k", inPlane));
    EXPECT_EQ(FailureOf([&] { node.ReadCurveArray3d("k", curves); }), WrongTypeText("k", inSpace));
    // Drops the warnings of the previous round; of the two calls below only the Try form warns.
    host.Clear();
    EXPECT_TRUE(node.GetCurveArray2dOr("k", {}).empty());
    EXPECT_FALSE(node.TryGetCurveArray2d("k", curves));
    EXPECT_THAT(host.warnings, ElementsAre(WrongTypeText("k", inPlane)));
  }
}

}  // namespace
