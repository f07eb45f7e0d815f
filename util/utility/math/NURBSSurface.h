#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "utility/Assert.h"
#include "utility/math/NURBSCurve.h"

namespace Vexal {

// A NURBS surface over a grid of `nu` by `nv` control points, in which u runs fastest.
struct NURBSSurface {
  struct Range {
    double minimum = 0;
    double maximum = 0;
  };

  const ControlPoint& getPoint(uint32_t u, uint32_t v) const {
    VEXAL_CHECK(u < nu && v < nv, "(u < m) && (v < n)");
    return controlPoints[size_t{v} * nu + u];
  }

  std::vector<ControlPoint> controlPoints;
  std::vector<double> uKnots;
  std::vector<double> vKnots;
  uint32_t nu = 0;
  uint32_t nv = 0;
  Range uRange;
  Range vRange;
};

}  // namespace Vexal
