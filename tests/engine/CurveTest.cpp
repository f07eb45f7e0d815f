/*
 * Checks how curves evaluate, sample, join and refuse bad data, and how an array of pieces is
 * chained into longer curves. Most checks sample a curve into a polyline and measure the curve's
 * distance from it. That distance cannot show detours the polyline makes on its own, so joins are
 * also compared by length.
 */
#include <gmock/gmock.h>
#include <zxUtil/zxCurve.h>
#include <zxgeolib/zxCurveArrayUtils.h>

#include <algorithm>
#include <cmath>

#include "Shapes.h"

namespace {

using cadcam::zxControlPoint;
using cadcam::zxPoint3d;
using shapes::Circle;
using shapes::IsRefusedWith;
using testing::ElementsAre;

zxCurve Line(const zxPoint3d& from, const zxPoint3d& to) { return zxCurve::Polyline({from, to}); }

double DistanceToPolyline(const zxPoint3d& point, const std::vector<zxPoint3d>& polyline) {
  double nearest = INFINITY;
  for (size_t i = 1; i < polyline.size(); ++i) {
    const zxPoint3d chord = polyline[i] - polyline[i - 1], offset = point - polyline[i - 1];
    // Clamping keeps the nearest point on the chord instead of its extension. A chord without
    // length gives NaN, which std::min drops because nearest is its first argument.
    const double along = std::clamp(Dot(offset, chord) / chord.SquaredLength(), 0.0, 1.0);
    nearest = std::min(nearest, Distance(offset, chord * along));
  }
  return nearest;
}

double GreatestDistance(const zxCurve& curve, const std::vector<zxPoint3d>& polyline) {
  double greatest = 0;
  for (int i = 0; i <= 100; ++i) {
    const double t = std::lerp(curve.GetStartParameter(), curve.GetEndParameter(), i / 100.0);
    greatest = std::max(greatest, DistanceToPolyline(curve.Evaluate(t), polyline));
  }
  return greatest;
}

double LengthOf(const std::vector<zxPoint3d>& polyline) {
  double length = 0;
  for (size_t i = 1; i < polyline.size(); ++i) length += Distance(polyline[i - 1], polyline[i]);
  return length;
}

// An unclamped cubic, a rational one with uneven knots and end weights, a circle and a polyline.
std::vector<zxCurve> Assortment() {
  // Five points of degree 3 take 5 + 3 + 1 = 9 knots. Without repeated end knots the first curve
  // covers just the parameters 3 to 5 and does not start at its first control point.
  return {{std::vector<zxControlPoint>{{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 6}, {3, 3, 3}},
           3,
           {0, 1, 2, 3, 4, 5, 6, 7, 8}},
          {std::vector<zxControlPoint>{
               {0, 0, 0, 5}, {1, 3, 0, 0.2}, {2, -3, 1, 9}, {4, 0, 0, 1}, {5, 1, 0, 40}},
           3,
           {-1, -1, -1, -1, -0.9, 7, 7, 7, 7}},
          Circle(2),
          zxCurve::Polyline({{2, 0, 0}, {2, 5, 0}, {0, 0, 0}})};
}

TEST(Curve, EvaluatesToKnownPoints) {
  // The step of 1/16 is exact in binary, so t reaches 4, the end of the circle, without drift.
  for (double t = 0; t <= 4; t += 0.0625) EXPECT_NEAR(Circle(3).Evaluate(t).Length(), 3, 1e-14);
  // At a knot a uniform cubic mixes three points as 1 : 4 : 1.
  const zxCurve uniform = Assortment()[0];
  // At the start the mix is (P0 + 4 P1 + P2) / 6, so x is (0 + 24 + 6) / 6 = 5 and y is 6 / 6 = 1.
  EXPECT_LT(Distance(uniform.GetStartPoint(), {5, 1, 0}), 1e-14);
  EXPECT_LT(Distance(uniform.Evaluate(4), {5, 5, 1}), 1e-14);
  // A parameter of 99 is past the end at 5 and must give the end point.
  EXPECT_LT(Distance(uniform.Evaluate(99), {1.5, 5.5, 4.5}), 1e-14);
  EXPECT_TRUE(Circle(3).IsClosed());
  EXPECT_FALSE(uniform.IsClosed());
}

TEST(Curve, SamplesStayWithinToleranceInEitherDirection) {
  for (const zxCurve& curve : Assortment()) {
    for (double tolerance : {0.3, 0.001}) {
      EXPECT_LE(GreatestDistance(curve, curve.Sample(tolerance)), tolerance);
      const std::vector<zxPoint3d> backwards = curve.Reversed().Sample(tolerance);
      EXPECT_LE(GreatestDistance(curve, backwards), tolerance);
      EXPECT_LT(Distance(backwards.front(), curve.GetEndPoint()), 1e-14);
    }
  }
  // Such a tolerance would need an unbounded number of points, so it has to be refused instead of
  // attempted.
  EXPECT_THAT([] { Circle(1).Sample(1e-300); }, IsRefusedWith("too much work"));
}

TEST(Curve, AJoinPassesThroughItsPiecesAndAddsOnlyTheBridge) {
  constexpr double kTolerance = 1e-3;
  for (const zxCurve& head : Assortment()) {
    // All 16 ordered pairs are joined, which mixes degrees, weighted with unweighted curves, and
    // closed with open ones.
    for (const zxCurve& tail : Assortment()) {
      zxCurve joined = head;
      joined += tail;
      const std::vector<zxPoint3d> path = joined.Sample(kTolerance);
      EXPECT_LE(GreatestDistance(head, path), kTolerance);
      EXPECT_LE(GreatestDistance(tail, path), kTolerance);
      // The path may add no more than the straight bridge between the pieces. The slack covers
      // chords being shorter than the curve.
      EXPECT_NEAR(LengthOf(path),
                  LengthOf(head.Sample(kTolerance)) + LengthOf(tail.Sample(kTolerance)) +
                      Distance(head.GetEndPoint(), tail.GetStartPoint()),
                  0.01);
    }
  }
}

TEST(Curve, JoinedLinesAreAPolylineAndLeaveCopiesAlone) {
  zxCurve joined = Line({0, 0, 0}, {1, 0, 0});
  joined += Line({1, 0, 0}, {1, 1, 0});
  const zxCurve open = joined;
  // Joining a curve to itself reads what it is changing. The copy taken before must keep its five
  // knots, so the two may not share data that is altered in place.
  joined += joined;
  EXPECT_THAT(open.GetKnotVector(), ElementsAre(0, 0, 1, 2, 2));
  EXPECT_THAT(joined.Sample(1),
              ElementsAre(zxPoint3d(0, 0, 0), zxPoint3d(1, 0, 0), zxPoint3d(1, 1, 0),
                          zxPoint3d(0, 0, 0), zxPoint3d(1, 0, 0), zxPoint3d(1, 1, 0)));
}

TEST(Curve, WeightsDoNotDriftOverALongJoin) {
  zxCurve joined = Line({-1, 0, 0}, {0, 0, 0});
  // Each piece starts with weight 0.001 and ends with 100. Matching weights at the joints by
  // scaling each next piece would multiply by 100,000 every time and overflow a double long before
  // 500 pieces.
  for (double x = 0; x < 500; ++x)
    joined += {std::vector<zxControlPoint>{{x, 0, 0, 0.001}, {x + 1, 0, 0, 100}}, 1, {0, 0, 1, 1}};
  EXPECT_DOUBLE_EQ(LengthOf(joined.Sample(0.01)), 501);
}

TEST(Curve, RefusesInvalidDataAndSaysWhy) {
  // The first control point is the default one in each case, so the fault lies in the last point,
  // the degree or the knots. Two points of degree 1 need four knots, and with 0, 1, 1, 2 the
  // usable range runs from 1 to 1 and is empty.
  const struct {
    zxControlPoint last;
    int degree;
    std::vector<double> knots;
    const char* words;
  } cases[] = {{{1, 0, 0}, 0, {0, 1, 2}, "degree is not"},
               {{1, 0, 0}, -3, {}, "degree is not"},
               {{1, 0, 0}, 65535, {0, 0, 1, 1}, "degree is not"},
               {{1, 0, 0}, 2, {0, 0, 0, 1, 1}, "too few control points"},
               {{1, 0, 0}, 1, {0, 0, 1}, "does not fit"},
               {{1, 0, 0}, 1, {0, 2, 1, 3}, "decrease"},
               {{1, 0, 0}, 1, {0, 1, 1, 2}, "no range"},
               {{1, 0, 0}, 1, {0, 0, 1, NAN}, "knot is not finite"},
               {{1, 0, NAN}, 1, {0, 0, 1, 1}, "point is not finite"},
               {{1e300, 0, 0}, 1, {0, 0, 1, 1}, "too large"},
               {{1, 0, 0, 0}, 1, {0, 0, 1, 1}, "not above 0"},
               {{1, 0, 0, NAN}, 1, {0, 0, 1, 1}, "not above 0"},
               {{1, 0, 0, INFINITY}, 1, {0, 0, 1, 1}, "too large"}};
  for (const auto& c : cases) {
    EXPECT_THAT(
        [&] {
          zxCurve(std::vector{zxControlPoint(), c.last}, c.degree, c.knots);
        },
        IsRefusedWith(c.words));
  }
}

TEST(ConcatenateCurves, JoinsPiecesInAnyOrderAndDirection) {
  const zxPoint3d a(0, 0, 0), b(1, 0, 0), c(1, 1, 0), d(1, 1, 1), e(5, 5, 5);
  // The pieces e to d and b to a have to be turned round, while the first one, b to c, keeps its
  // direction and sets that of the result.
  zxCurvArray curves = shapes::ArrayOf({Line(b, c), Line(e, d), Line(b, a), Line(c, d)});
  zxCurveArrayUtils::ConcatenateCurves(curves, 0.001);
  ASSERT_EQ(curves.Size(), 1u);
  EXPECT_THAT(curves.GetCurve(0).Sample(1), ElementsAre(a, b, c, d, e));
}

TEST(ConcatenateCurves, BridgesOnlyGapsWithinTheTolerance) {
  // The gap is 0.01 wide, just between the two tolerances.
  for (auto [tolerance, count] : {std::pair{0.011, 1u}, {0.009, 2u}}) {
    zxCurvArray curves = shapes::ArrayOf({Line({}, {1, 0, 0}), Line({1.01, 0, 0}, {2, 0, 0})});
    zxCurveArrayUtils::ConcatenateCurves(curves, tolerance);
    EXPECT_EQ(curves.Size(), count);
  }
}

TEST(ConcatenateCurves, KeepsAPieceShorterThanTheToleranceInItsPlace) {
  // The piece from b to c is 0.01 long and the tolerance is 0.1, so b and c both count as near.
  // Joining the long pieces directly would leave the short one over.
  const zxPoint3d a(0, 0, 0), b(1, 0, 0), c(1, -0.01, 0), d(2, 0, 0);
  zxCurvArray curves = shapes::ArrayOf({Line(a, b), Line(c, d), Line(b, c)});
  zxCurveArrayUtils::ConcatenateCurves(curves, 0.1);
  EXPECT_THAT(curves.GetCurve(0).Sample(1), ElementsAre(a, b, c, d));
}

}  // namespace
