/*
 * Answers how high and steep a line or arc is at an x, which of two curves is the lower, and where
 * perpendiculars and crossings fall. The functions count on a curve's start preceding its end.
 * YAtX gives SlopeAtX and, when an arc is involved, RunsBelow their heights; pairs of lines are
 * decided by the signs of cross products instead. Points computed on lines are clamped back into
 * both boxes, and a foot or crossing that does not exist is an empty optional.
 */
#include "stock/arrangement/Primitives.h"

#include <algorithm>
#include <limits>

namespace arrangement {
namespace {

constexpr double kVertical = std::numeric_limits<double>::max();
constexpr double kVerticalExtent = 1e-12;
constexpr double kVerticalRun = 1e-6;
// Smaller squares count as no height, a cut at about 7e-5. This includes the negative ones that
// rounding yields at an arc's side, whose root would be NaN.
constexpr double kFlatSquaredHeight = 5e-9;

constexpr double kFullTurn = 4.0;

// A foot this near an end, in tolerances, is that end.
constexpr double kNearEnd = 0.1;

// The direction from start to end at a point of the curve.
Point Tangent(const Curve& curve, Point at) {
  if (curve.IsLine()) return curve.end - curve.start;
  const Point radial = at - curve.centre;
  // Both signs lead towards larger x: the radial (0, 1) at the top of an upper arc and (0, -1) at
  // the bottom of a lower one each give (1, 0).
  return curve.kind == EdgeKind::UpperArc ? Point{radial.y, -radial.x} : Point{-radial.y, radial.x};
}

double Slope(Point direction) {
  // Tested before the run, so that a very short level direction is flat and not vertical.
  if (direction.y == 0) return direction.x == 0 ? kVertical : 0;
  if (std::abs(direction.x) > kVerticalRun) return direction.y / direction.x;
  return std::copysign(kVertical, direction.y);
}

bool AreOpposite(double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

}  // namespace

Point ClampInto(const Curve& line, Point point) {
  const auto [low, high] = std::minmax(line.start.y, line.end.y);
  return {std::clamp(point.x, line.start.x, line.end.x), std::clamp(point.y, low, high)};
}

double YAtX(const Curve& curve, double x) {
  const auto& [kind, start, end, centre] = curve;
  // The ends are returned exactly, so that curves sharing a vertex agree there to the last bit.
  if (x == start.x) return start.y;
  if (x == end.x) return end.y;
  if (curve.IsLine()) {
    const double run = end.x - start.x;
    return run <= kVerticalExtent ? start.y : start.y + (x - start.x) / run * (end.y - start.y);
  }
  const double squared = Dot(start - centre, start - centre) - (centre.x - x) * (centre.x - x);
  const double height = squared < kFlatSquaredHeight ? 0 : std::sqrt(squared);
  return kind == EdgeKind::LowerArc ? centre.y - height : centre.y + height;
}

double SlopeAtX(const Curve& curve, double x) { return Slope(Tangent(curve, {x, YAtX(curve, x)})); }

double ClampArcY(double y, const Curve& curve) {
  if (curve.IsLine()) return y;
  const auto [low, high] = std::minmax(curve.start.y, curve.end.y);
  return curve.kind == EdgeKind::LowerArc ? std::min(y, high) : std::max(y, low);
}

double PseudoAngle(Point direction, double bound) {
  const auto [x, y] = direction;
  if (x == 0 && y == 0) return 0;
  // The diagonals (1, 1), (-1, 1), (-1, -1) and (1, -1) give 0.5, 1.5, 2.5 and 3.5.
  double angle = y >= 0 ? (x >= 0 ? y / (y + x) : 1 - x / (y - x))
                        : (x < 0 ? 2 - y / (-x - y) : x / (x - y) + 3);
  // Just below the x axis, the quotient can round to 1 and the sum to 4.
  if (angle == kFullTurn) angle = 0;
  while (angle <= bound) angle += kFullTurn;
  return angle;
}

// Directions at the shared point would not do for arcs: they may be tangent there, or cross again
// too near it to be cut. The far end of the shorter curve is known to stand clear of the other.
bool RunsBelow(const Curve& a, const Curve& b) {
  const bool sharedStart = a.start == b.start;
  if (a.IsLine() && b.IsLine()) {
    const double turn = Cross(a.end - a.start, b.end - b.start);
    return sharedStart ? turn > 0 : turn < 0;
  }
  double x = sharedStart ? std::min(a.end.x, b.end.x) : std::max(a.start.x, b.start.x);
  if (sharedStart && a.end == b.end) x = (a.start.x + a.end.x) / 2;
  const auto height = [&](const Curve& curve) {
    // For a vertical curve YAtX would answer with the shared start, which decides nothing.
    return sharedStart && x == curve.end.x ? curve.end.y : YAtX(curve, x);
  };
  return height(a) < height(b);
}

std::optional<Point> FootOnLine(Point point, const Curve& line, double tolerance) {
  const Point along = line.end - line.start;
  const double t = Dot(point - line.start, along) / Dot(along, along);
  // Written as a negation so that the NaN of a line without length is refused too.
  if (!(t > 0 && t < 1)) return std::nullopt;
  const Point foot = line.start + along * t;
  if (!Within(point, foot, tolerance) || Within(foot, line.start, kNearEnd * tolerance) ||
      Within(foot, line.end, kNearEnd * tolerance))
    return std::nullopt;
  return foot;
}

bool SegmentsCross(const Curve& a, const Curve& b) {
  const auto separates = [](const Curve& line, const Curve& other) {
    const Point along = line.end - line.start;
    return AreOpposite(Cross(along, other.start - line.start),
                       Cross(along, other.end - line.start));
  };
  return separates(a, b) && separates(b, a);
}

std::optional<Point> LineLineIntersection(const Curve& a, const Curve& b) {
  if (!SegmentsCross(a, b)) return std::nullopt;
  const Point alongB = b.end - b.start;
  const double startSide = Cross(alongB, a.start - b.start);
  const double endSide = Cross(alongB, a.end - b.start);
  // The sides have opposite signs, so the divisor is not zero: sides 3 and -1 put the crossing at
  // 3/4 of a.
  const Point crossing = a.start + (a.end - a.start) * (startSide / (startSide - endSide));
  return ClampInto(b, ClampInto(a, crossing));
}

bool NudgeAfter(Point reference, Point& point) {
  if (!(point < reference)) return false;
  // From zero the next double is a denormal, so 2^-53 is taken there instead.
  point.x = point.x == 0 ? std::ldexp(1.0, -std::numeric_limits<double>::digits)
                         : std::nextafter(point.x, kVertical);
  return true;
}

}  // namespace arrangement
