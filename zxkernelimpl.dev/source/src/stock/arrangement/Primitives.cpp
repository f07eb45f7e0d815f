#include "stock/arrangement/Primitives.h"

#include <algorithm>
#include <limits>

namespace arrangement {
namespace {

constexpr double kVertical = std::numeric_limits<double>::max();
constexpr double kVerticalExtent = 1e-12;
constexpr double kVerticalRun = 1e-6;
constexpr double kVerticalStartSlope = 20000.0;
constexpr double kFlatSquaredHeight = 5e-9;

constexpr double kFullTurn = 4.0;
constexpr double kAngleSnap = 1e-4;
constexpr double kCurvatureScale = 1024.0;

// Starts whose slopes differ by no more than this are tangent, and ordered by how they bend.
constexpr double kSlopeBand = 5e-4;
constexpr double kRelativeSlopeBand = 0.002;
constexpr double kOpposedArcsSlopeBand = 0.003;
constexpr double kEqualRadii = 1e-4;

// A foot this near an end, in tolerances, is that end.
constexpr double kNearEnd = 0.1;

double Slope(Point direction) {
  if (direction.y == 0) return direction.x == 0 ? kVertical : 0;
  if (std::abs(direction.x) > kVerticalRun) return direction.y / direction.x;
  return std::copysign(kVertical, direction.y);
}

bool AreOpposite(double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

Point ClampInto(const Curve& line, Point point) {
  const auto [low, high] = std::minmax(line.start.y, line.end.y);
  return {std::clamp(point.x, line.start.x, line.end.x), std::clamp(point.y, low, high)};
}

}  // namespace

EntryCode Curve::Code() const {
  if (IsLine()) return EntryCode::Line;
  return kind == EdgeKind::LowerArc ? EntryCode::LowerArc : EntryCode::UpperArc;
}

double YAtX(const Curve& curve, double x) {
  const auto& [kind, start, end, centre] = curve;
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

double SlopeAtX(const Curve& curve, double x) {
  return Slope(HalfEdgeDirection(curve, false, {x, YAtX(curve, x)}));
}

double StartSlope(const Curve& curve) {
  const Point direction = HalfEdgeDirection(curve, false, curve.start);
  const double slope = Slope(direction);
  return std::abs(slope) > kVerticalStartSlope ? std::copysign(kVertical, direction.y) : slope;
}

double ClampArcY(double y, const Curve& curve) {
  if (curve.IsLine()) return y;
  const auto [low, high] = std::minmax(curve.start.y, curve.end.y);
  return curve.kind == EdgeKind::LowerArc ? std::min(y, high) : std::max(y, low);
}

double PseudoAngle(Point direction, double bound) {
  const auto [x, y] = direction;
  if (x == 0 && y == 0) return 0;
  double angle = y >= 0 ? (x >= 0 ? y / (y + x) : 1 - x / (y - x))
                        : (x < 0 ? 2 - y / (-x - y) : x / (x - y) + 3);
  if (angle == kFullTurn) angle = 0;
  while (angle <= bound) angle += kFullTurn;
  return angle;
}

Point HalfEdgeDirection(const Curve& curve, bool backwards, Point at) {
  if (curve.IsLine()) return backwards ? curve.start - curve.end : curve.end - curve.start;
  const Point radial = at - curve.centre;
  const bool clockwise = (curve.kind == EdgeKind::UpperArc) != backwards;
  return clockwise ? Point{radial.y, -radial.x} : Point{-radial.y, radial.x};
}

// An arc that arrives along the x axis goes to the end of the turn that it comes from.
AngleKey HalfEdgeAngleKey(const Curve& curve, bool backwards, Point at) {
  const Point direction = HalfEdgeDirection(curve, backwards, at);
  const double angle = PseudoAngle(direction);
  if (curve.IsLine()) return {angle, 0};

  const double curvature = kCurvatureScale / Cross(direction, at - curve.centre);
  if (angle < kAngleSnap && curvature < 0) return {kFullTurn, curvature};
  if (angle > kFullTurn - kAngleSnap && curvature > 0) return {0, curvature};
  return {angle, curvature};
}

bool StartsBelow(const Curve& a, const Curve& b) {
  // Slopes would call all very steep lines equal; the turn between two lines is never in doubt.
  if (a.IsLine() && b.IsLine()) return Cross(a.end - a.start, b.end - b.start) > 0;

  const double slopeA = StartSlope(a), slopeB = StartSlope(b);
  const bool opposedArcs = !a.IsLine() && !b.IsLine() && a.kind != b.kind;
  const double band = std::max(opposedArcs ? kOpposedArcsSlopeBand : kSlopeBand,
                               kRelativeSlopeBand * std::min(std::abs(slopeA), std::abs(slopeB)));
  if (std::abs(slopeA - slopeB) > band) return slopeA < slopeB;
  if (a.kind != b.kind) return a.Code() < b.Code();
  if (std::abs(a.Radius() - b.Radius()) > kEqualRadii)
    return (a.Radius() > b.Radius()) == (a.kind == EdgeKind::LowerArc);
  const double x = (a.start.x + std::min(a.end.x, b.end.x)) / 2;
  return YAtX(a, x) < YAtX(b, x);
}

std::optional<Point> FootOnLine(Point point, const Curve& line, double tolerance) {
  const Point along = line.end - line.start;
  const double t = Dot(point - line.start, along) / Dot(along, along);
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
  const Point crossing = a.start + (a.end - a.start) * (startSide / (startSide - endSide));
  return ClampInto(b, ClampInto(a, crossing));
}

bool NudgeAfter(Point reference, Point& point) {
  if (!(point < reference)) return false;
  point.x = point.x == 0 ? std::ldexp(1.0, -std::numeric_limits<double>::digits)
                         : std::nextafter(point.x, kVertical);
  return true;
}

}  // namespace arrangement
