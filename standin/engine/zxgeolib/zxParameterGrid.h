#pragma once

#include <zxUtil/zxSurface.h>

#include <optional>
#include <vector>

namespace tessellation {

// Lines of constant u and of constant v, rising, over the part of a surface that its outer loop can
// reach. They include its knots, so no crease runs through a cell.
struct Grid {
  std::vector<double> us, vs;
  // The greatest length in space of a unit step in u (x) and in v (y).
  cadcam::zxPoint3d stretch;
};

// A grid so fine that a triangle inside any one cell stays within about the tolerance of the
// surface; none when the outer loop misses the surface. Throws when that takes too much work.
std::optional<Grid> FitGrid(const zxSurface& surface, double tolerance);

}  // namespace tessellation
