#pragma once

#include <zxgeolib/calculation/zxWorkpiece.h>

#include <functional>
#include <span>
#include <vector>

namespace calculation {

// Where a plane crosses one facet.
struct Segment {
  zxPoint3d from;
  zxPoint3d to;
  zxPoint3d normal;
};

// Segments that follow one another.
using Pass = std::vector<Segment>;

// Planes one stepover apart across an axis of the work plane, between two coordinates on it.
struct Planes {
  zxPoint3d axis;
  double stepover;
  double from = -zxUnlimited;
  double to = zxUnlimited;
};

// The axis of the work plane whose planes make the longest cuts through the facets.
zxPoint3d BestSlicingAxis(std::span<const Facet> facets);

// The passes of every plane in turn. The planes are centred on the facets, so that none grazes an
// edge of the part. Tells how much is done, from 0 to 1, and throws when the work is out of bounds.
std::vector<Pass> Slice(std::span<const Facet> facets, const Planes& planes,
                        const std::function<void(double)>& progress);

}  // namespace calculation
