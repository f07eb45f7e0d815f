/*
 * Computes where arcs meet lines and other arcs, and supplies the measures and corrections for
 * arcs that go with it. Candidates are first found on full circles and then filtered by the angle
 * range of each arc. Points near an end of both curves are dropped, since the curves already meet
 * there.
 */
#include <algorithm>

#include "stock/arrangement/Primitives.h"

namespace arrangement {
namespace {

constexpr double kHalfCircle = 1e-10;
constexpr double kEqualEndRadii = 1e-8;
constexpr double kEqualRadii = 1e-20;
// Slack in pseudo angle, not a length, so it does not scale with the radius.
constexpr double kTouchSlack = 1e-8;
constexpr int kMostHalvings = 100;

// Tests the direction from the centre only; that the point lies on the circle is up to the caller.
bool IsOn(const Curve& arc, Point point, double slack = 0) {
  return ArcAngleRange(arc).Contains(point - arc.centre, slack);
}

bool IsNearAnEnd(const Curve& curve, Point point, double tolerance) {
  return Within(point, curve.start, tolerance) || Within(point, curve.end, tolerance);
}

// Scales the direction to the radius: for centre (0, 0) and radius 5, (6, 8) gives (3, 4).
// `towards` must differ from the centre, or this divides by zero.
Point OnCircle(const Curve& arc, Point towards) {
  return arc.centre + (towards - arc.centre) * (arc.Radius() / Length(towards - arc.centre));
}

// Where the circles touch within the tolerance, if that is on both arcs.
std::optional<Point> TouchPoint(const Curve& a, const Curve& b, double tolerance) {
  const auto& [small, large] =
      std::minmax(a, b, [](auto& p, auto& q) { return p.Radius() < q.Radius(); });
  const double distance = Length(b.centre - a.centre);
  Point touch;
  // Touching from outside, as with radii 3 and 2 at distance 5. The mean of both circles' points
  // splits the remaining gap.
  if (std::abs(distance - large.Radius() - small.Radius()) <= tolerance) {
    touch = (OnCircle(a, b.centre) + OnCircle(b, a.centre)) * 0.5;
  } else if (std::abs(small.Radius() + distance - large.Radius()) <= tolerance &&
             distance > tolerance && a.kind == b.kind &&
             large.Radius() - small.Radius() > kEqualRadii) {
    touch = OnCircle(large, small.centre);
  } else {
    return std::nullopt;
  }
  if (!IsOn(a, touch, kTouchSlack) || !IsOn(b, touch, kTouchSlack)) return std::nullopt;
  return touch;
}

// With centres (0, 0) and (6, 0) and both radii 5, `along` is 3 and `across` is 4, giving (3, -4)
// and (3, 4). Circles that are apart, nested, touching or concentric give nothing, which also
// keeps `distance` above zero for the divisions.
std::vector<Point> CircleCrossings(const Curve& a, const Curve& b) {
  const Point between = b.centre - a.centre;
  const double distance = Length(between), radiusA = a.Radius(), radiusB = b.Radius();
  if (distance >= radiusA + radiusB || distance <= std::abs(radiusA - radiusB)) return {};

  const double along =
      (radiusA * radiusA - radiusB * radiusB + distance * distance) / (2 * distance);
  const double across = std::sqrt(std::max(0.0, radiusA * radiusA - along * along));
  const Point middle = a.centre + between * (along / distance);
  const Point aside = Point{between.y, -between.x} * (across / distance);
  return {middle + aside, middle - aside};
}

}  // namespace

// Height of the arc over its chord, for at most a half circle: radius 5 and chord 8 give 5 - 3 =
// 2.
double Sagitta(Point from, Point to, Point centre) {
  const double radius = Length(from - centre);
  const double halfChord = Length(from - to) / 2;
  // Near a half circle rounding can make the half chord exceed the radius, and the root below
  // would be NaN.
  if (radius - halfChord < kHalfCircle) return radius;
  return radius - std::sqrt(radius * radius - halfChord * halfChord);
}

// The upper bound is exclusive. The single comparison relies on `PseudoAngle` giving no value
// below its second argument.
bool AngleRange::Contains(Point direction, double slack) const {
  return PseudoAngle(direction, from - slack) < to + slack;
}

// The ends are swapped for an upper arc, so both kinds give a range that runs in the same sense of
// rotation.
AngleRange ArcAngleRange(const Curve& arc) {
  const bool lower = arc.kind == EdgeKind::LowerArc;
  const double from = PseudoAngle((lower ? arc.start : arc.end) - arc.centre);
  return {from, PseudoAngle((lower ? arc.end : arc.start) - arc.centre, from)};
}

std::optional<Point> FootOnArc(Point point, const Curve& arc, double tolerance) {
  if (std::abs(arc.Radius() - Length(point - arc.centre)) > tolerance || !IsOn(arc, point) ||
      IsNearAnEnd(arc, point, tolerance) || point == arc.centre)
    return std::nullopt;
  return OnCircle(arc, point);
}

// The line must have a length. For (0, 0) to (10, 0), centre (5, 3) and radius 5, the offset is 3
// and the half chord 4, so `t` is 0.9 and then 0.1.
std::vector<Point> LineArcIntersections(const Curve& line, const Curve& arc, double tolerance) {
  const Point along = line.end - line.start;
  const Point toCentre = arc.centre - line.start;
  const double length = Length(along), radius = arc.Radius();
  const double offset = std::abs(Cross(along, toCentre)) / length;
  if (offset > radius + tolerance) return {};

  // A line that just misses the circle touches it, in the point twice over.
  const double halfChord = std::sqrt(std::max(0.0, (radius - offset) * (radius + offset)));
  std::vector<Point> points;
  for (const double aside : {halfChord, -halfChord}) {
    const double t = (Dot(toCentre, along) / length + aside) / length;
    const Point point = line.start + along * t;
    if (t >= 0 && t <= 1 && IsOn(arc, point) &&
        !(IsNearAnEnd(line, point, tolerance) && IsNearAnEnd(arc, point, tolerance)))
      points.push_back(ClampInto(line, point));
  }
  return points;
}

// A touch replaces the crossings, so near-tangent arcs give one point instead of two close ones.
// Arcs with a common start or end use the crossings instead.
std::vector<Point> ArcArcIntersections(const Curve& a, const Curve& b, double tolerance) {
  const auto touch = TouchPoint(a, b, tolerance);
  const bool shareAnEnd = a.start == b.start || a.end == b.end;
  std::vector<Point> points = touch && !shareAnEnd ? std::vector{*touch} : CircleCrossings(a, b);
  std::erase_if(points, [&](Point point) {
    return !IsOn(a, point, kTouchSlack) || !IsOn(b, point, kTouchSlack) ||
           (IsNearAnEnd(a, point, tolerance) && IsNearAnEnd(b, point, tolerance));
  });
  return points;
}

std::optional<Point> ArcTouchPoint(const Curve& a, const Curve& b, double fromX, double toX,
                                   double tolerance) {
  for (int halving = 0; halving < kMostHalvings; ++halving) {
    const double x = (fromX + toX) / 2;
    const Point onA{x, YAtX(a, x)};
    const Point onB = OnCircle(b, onA);
    if (!Within(onA, onB, tolerance)) {
      toX = x;
    } else if (Within(onA, onB, tolerance / 2)) {
      fromX = x;
    } else {
      return onB;
    }
  }
  return std::nullopt;
}

// Moves the centre onto the perpendicular bisector so that both ends get the same radius: for ends
// (0, 0) and (4, 0), a lower arc's centre (2.5, 3) becomes (2, 3).
Point ArcCentreOnBisector(Point start, Point end, Point centre, bool upper) {
  if (start == end || std::abs(Length(start - centre) - Length(end - centre)) < kEqualEndRadii)
    return centre;
  const Point middle = (start + end) * 0.5;
  const Point across{start.y - end.y, end.x - start.x};
  const Point foot = middle + across * (Dot(centre - middle, across) / Dot(across, across));

  // An upper arc's centre may not lie above its lower end, nor a lower arc's below its higher end.
  // Otherwise it slides along the bisector to that height: an upper arc from (0, 0) to (4, 2) gets
  // (2.5, 0).
  const double bound = upper ? std::min(start.y, end.y) : std::max(start.y, end.y);
  if (upper ? foot.y <= bound : foot.y >= bound) return foot;
  // With the ends one above the other the bisector is horizontal and never reaches another height,
  // so only y is set.
  if (across.y == 0) return {foot.x, bound};
  return middle + across * ((bound - middle.y) / across.y);
}

}  // namespace arrangement
