#pragma once

#include <vector>

namespace Vexal {

struct ControlPoint2D {
  double u, v;
  double w;  // the weight

  bool operator==(const ControlPoint2D&) const = default;
};

// A NURBS curve in the parameter space of the surface that it trims.
struct NURBSCurve2D {
  std::vector<ControlPoint2D> controlPoints;
  std::vector<double> knots;

  bool operator==(const NURBSCurve2D&) const = default;
};

}  // namespace Vexal
