#pragma once

// The geometry of single edges and of pairs of them. Nothing here keeps state or fails loudly.

#include <cmath>
#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

namespace arrangement {

// A point or a vector. Points are ordered by x, then by y: the order in which the sweep meets them.
struct Point {
  double x = 0;
  double y = 0;

  friend auto operator<=>(const Point&, const Point&) = default;
  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double s) { return {a.x * s, a.y * s}; }
};

inline double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
inline double Length(Point a) { return std::sqrt(Dot(a, a)); }
inline bool Within(Point a, Point b, double distance) {
  return Dot(a - b, a - b) < distance * distance;
}

// An arc is x-monotone, and lies wholly below or wholly above its centre.
enum class EdgeKind : uint32_t { Line = 1, LowerArc = 4, UpperArc = 8 };

// The shape of an edge. Its start precedes its end.
struct Curve {
  bool IsLine() const { return kind == EdgeKind::Line; }
  double Radius() const { return Length(start - centre); }

  EdgeKind kind;
  Point start;
  Point end;
  Point centre;
};

// Heights and slopes. A vertical slope is the largest double, with the sign of the rise.

double YAtX(const Curve& curve, double x);
double SlopeAtX(const Curve& curve, double x);
// Keeps a height computed near an arc's vertical tangent from passing its ends.
double ClampArcY(double y, const Curve& curve);

// Directions.

// Grows with the anticlockwise angle from the x axis, by 1 for each quarter turn, and is raised by
// whole turns until it exceeds the bound.
double PseudoAngle(Point direction, double bound = -1);

// Of two curves that share their start or their end and do not cross, whether the first is the
// lower.
bool RunsBelow(const Curve& a, const Curve& b);

// Meeting points.

// The foot of the perpendicular, when the point is within the tolerance of the curve's inside.
std::optional<Point> FootOnLine(Point point, const Curve& line, double tolerance);
std::optional<Point> FootOnArc(Point point, const Curve& arc, double tolerance);

// Keeps a point computed on a line within the line's box, which rounding may have left.
Point ClampInto(const Curve& line, Point point);
// Whether each line has the ends of the other strictly on its two sides.
bool SegmentsCross(const Curve& a, const Curve& b);
std::optional<Point> LineLineIntersection(const Curve& a, const Curve& b);
// Without the points that are within the tolerance of an end of both curves.
std::vector<Point> LineArcIntersections(const Curve& line, const Curve& arc, double tolerance);
std::vector<Point> ArcArcIntersections(const Curve& a, const Curve& b, double tolerance);
// For two arcs that run together at `fromX` and part towards `toX`: a point of the second where
// they are between half the tolerance and the tolerance apart.
std::optional<Point> ArcTouchPoint(const Curve& a, const Curve& b, double fromX, double toX,
                                   double tolerance);

// Moves a point that rounding has put before the reference by one step in x. True if it did.
bool NudgeAfter(Point reference, Point& point);

// Arcs.

// The height of the minor arc over its chord.
double Sagitta(Point from, Point to, Point centre);

// The pseudo-angles between which an arc runs anticlockwise.
struct AngleRange {
  bool Contains(Point direction, double slack = 0) const;

  double from;
  double to;
};
AngleRange ArcAngleRange(const Curve& arc);

// The nearest centre from which both ends are equally far and the arc is still x-monotone.
Point ArcCentreOnBisector(Point start, Point end, Point centre, bool upper);

}  // namespace arrangement
