#pragma once

#include <vector>

#include "input/zxiCurveConversions.h"
#include "stock/arrangement/Primitives.h"

// Closed by an edge from its last point to its first.
using Outline = std::vector<arrangement::Point>;

inline Outline Rectangle(double left, double bottom, double right, double top) {
  return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

// An outline that is all one point has no curve, and is left out.
inline std::vector<zxiCurvePtr> ToCurves(const std::vector<Outline>& outlines) {
  std::vector<zxiCurvePtr> curves;
  for (const Outline& outline : outlines) {
    std::vector<zxiPoint2d> points;
    for (const auto& [x, y] : outline) points.push_back({x, y});
    points.push_back(points.front());
    if (zxiCurvePtr curve = CreatePolylineCurve2d(points); !curve.IsNull()) curves.push_back(curve);
  }
  return curves;
}

inline Outline ToOutline(const zxiCurvePtr& curve) {
  Outline outline;
  for (const auto& [x, y] : GetUVCurvePoints(curve)) outline.push_back({x, y});
  outline.pop_back();
  return outline;
}
