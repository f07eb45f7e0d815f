/*
 * Refuses knot vectors, control points and tolerances that the shared spline arithmetic cannot
 * work with, and finds the knot span that holds a parameter. The checks throw through
 * misc::Require and have to pass before a Basis is used, since FindSpan and Blossom index the
 * knots and divide by knot differences without checks of their own.
 */
#include <zxUtil/zxNurbs.h>

#include <cmath>

namespace cadcam::nurbs {
namespace {

// Far beyond any real part, yet small enough that no product of a few such numbers overflows.
constexpr double kMaxMagnitude = 1e30;

// A NaN fails the comparison, so this one test refuses NaN and both infinities along with large
// numbers.
bool IsUsable(double value) { return std::abs(value) <= kMaxMagnitude; }

}  // namespace

void CheckKnots(std::span<const double> knots, int degree, size_t pointCount) {
  misc::Require(degree >= 1 && degree <= kMaxDegree, "The degree is not between 1 and 25.");
  const size_t order = degree + 1;
  misc::Require(pointCount >= order, "There are too few control points for the degree.");
  // Degree 3 with 4 control points, for example, needs 4 + 4 = 8 knots.
  misc::Require(knots.size() == pointCount + order,
                "The number of knots does not fit the degree and the control points.");
  // Has to come before the test of order: comparisons with NaN are false, so a NaN could pass as
  // sorted.
  misc::Require(std::ranges::all_of(knots, IsUsable), "A knot is not finite or too large.");
  misc::Require(std::ranges::is_sorted(knots), "The knots decrease.");
  misc::Require(knots[degree] < knots[pointCount], "The knots leave no range of parameters.");
}

void CheckControlPoint(const zxControlPoint& point) {
  misc::Require(IsUsable(point.x) && IsUsable(point.y) && IsUsable(point.z),
                "A control point is not finite or too large.");
  const double weight = point.GetEffectiveWeight();
  misc::Require(weight > 0, "A weight is not above 0.");
  // The reciprocal bounds the weight from below, at 1e-30, because Mix divides by weights.
  misc::Require(IsUsable(weight) && IsUsable(1 / weight), "A weight is too large or too small.");
}

void CheckTolerance(double tolerance) {
  misc::Require(tolerance > 0 && std::isfinite(tolerance),
                "The tolerance is not a finite number above 0.");
}

std::vector<double> PolylineKnots(size_t pointCount) {
  // Three points give 0, 0, 1, 2, 2: the end knots are doubled, which makes the pointCount + 2
  // knots that degree 1 requires.
  std::vector<double> knots{0};
  for (size_t k = 0; k < pointCount; ++k) knots.push_back(k);
  knots.push_back(knots.back());
  return knots;
}

size_t Basis::FindSpan(double parameter) const {
  // The knot before the first one above the parameter starts a span that is not empty. At the end
  // that search would run past the repeated end knots, so the first knot equal to the end is taken
  // instead. With knots 0, 0, 1, 2, 2 and degree 1, both parameter 1 and parameter 2 give span 2.
  const auto spanEnd = parameter < End() ? std::ranges::upper_bound(knots, parameter)
                                         : std::ranges::lower_bound(knots, End());
  return spanEnd - knots.begin() - 1;
}

}  // namespace cadcam::nurbs
