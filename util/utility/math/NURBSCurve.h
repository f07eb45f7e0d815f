#pragma once

#include <vector>

namespace Vexal {

struct ControlPoint {
  double x, y, z;
  double w;  // the weight

  bool operator==(const ControlPoint&) const = default;
};

// A NURBS curve in space. Nothing ties the number of knots to that of the control points.
struct NURBSCurve {
  NURBSCurve() = default;
  // While assertions are enabled, reports what does not make a curve.
  NURBSCurve(std::vector<ControlPoint> points, std::vector<double> knotVector);

  bool operator==(const NURBSCurve&) const = default;

  std::vector<ControlPoint> controlPoints;
  std::vector<double> knots;
};

}  // namespace Vexal
