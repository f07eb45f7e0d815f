#pragma once

#include <zxUtil/zxControlPoint.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

// The arithmetic and the rules of validity that curves and surfaces share.
namespace cadcam::nurbs {

inline constexpr int kMaxDegree = 25;

// Each throws a zxException that says what is wrong.
void CheckKnots(std::span<const double> knots, int degree, size_t pointCount);
void CheckControlPoint(const zxControlPoint& point);
void CheckTolerance(double tolerance);

// The knots of degree 1 that put control point k at parameter k.
std::vector<double> PolylineKnots(size_t pointCount);

// Exact at both ends, and where the two values are the same.
inline double Lerp(double a, double b, double t) {
  return t < 0.5 ? a + t * (b - a) : b - (1 - t) * (b - a);
}

// Interpolates in homogeneous coordinates, but without the rounding of a change to them and back.
inline zxControlPoint Mix(const zxControlPoint& a, const zxControlPoint& b, double t) {
  const double weight = Lerp(a.GetEffectiveWeight(), b.GetEffectiveWeight(), t);
  const double share = t * b.GetEffectiveWeight() / weight;
  return {Lerp(a.x, b.x, share), Lerp(a.y, b.y, share), Lerp(a.z, b.z, share), weight};
}

// A view of knots that passed CheckKnots. Span i reaches from knot i to knot i + 1.
struct Basis {
  double Start() const { return knots[degree]; }
  double End() const { return knots[knots.size() - 1 - degree]; }

  // The span, never an empty one, that holds a parameter between the start and the end.
  size_t FindSpan(double parameter) const;

  // De Boor's algorithm with a parameter of its own for each level. `pointAt` gives a control
  // point by its index, and `parameterAt` the parameter of a level from 1 to the degree.
  zxControlPoint Blossom(size_t span, auto pointAt, auto parameterAt) const {
    std::array<zxControlPoint, kMaxDegree + 1> points;
    const size_t first = span - degree;
    for (int i = 0; i <= degree; ++i) points[i] = pointAt(first + i);
    for (int level = 1; level <= degree; ++level) {
      for (int i = degree; i >= level; --i) {
        const double from = knots[first + i], to = knots[span + 1 + i - level];
        points[i] = Mix(points[i - 1], points[i], (parameterAt(level) - from) / (to - from));
      }
    }
    return points[degree];
  }

  zxControlPoint Evaluate(double parameter, auto pointAt) const {
    const double t = parameter > Start() ? std::min(parameter, End()) : Start();
    return Blossom(FindSpan(t), pointAt, [t](int) { return t; });
  }

  std::span<const double> knots;
  int degree;
};

}  // namespace cadcam::nurbs
