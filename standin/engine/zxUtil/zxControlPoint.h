#pragma once

#include <zxUtil/zxTPoint.h>

#include <limits>

namespace cadcam {

// The weight of a control point of a curve without weights. It counts as 1.
inline constexpr double kNoWeight = std::numeric_limits<double>::lowest();

// A point of a parameter plane.
struct zxPointUV {
  zxPointUV() = default;
  zxPointUV(double uValue, double vValue) : u(uValue), v(vValue) {}

  friend bool operator==(const zxPointUV&, const zxPointUV&) = default;

  double u = 0, v = 0;
};

struct zxUVControlPoint {
  zxUVControlPoint() = default;
  zxUVControlPoint(double uValue, double vValue, double w = kNoWeight)
      : u(uValue), v(vValue), weight(w) {}

  friend bool operator==(const zxUVControlPoint&, const zxUVControlPoint&) = default;

  double u = 0, v = 0, weight = kNoWeight;
};

// The coordinates are not multiplied by the weight.
struct zxControlPoint {
  zxControlPoint() = default;
  zxControlPoint(double xValue, double yValue, double zValue, double w = kNoWeight)
      : x(xValue), y(yValue), z(zValue), weight(w) {}
  zxControlPoint(const zxPoint3d& point, double w) : zxControlPoint(point.x, point.y, point.z, w) {}

  zxPoint3d GetPoint() const { return {x, y, z}; }
  double GetEffectiveWeight() const { return weight == kNoWeight ? 1 : weight; }

  friend bool operator==(const zxControlPoint&, const zxControlPoint&) = default;

  double x = 0, y = 0, z = 0, weight = kNoWeight;
};

}  // namespace cadcam
