#pragma once

#include <zxgeolib/calculation/zxPlacement.h>

#include <vector>

namespace calculation {

// The passes that are cut in one orientation, in their order.
struct Region {
  Orientation orientation;
  std::vector<std::vector<Pose>> passes;
};

// A group for each region and a subgroup for each pass: rapid in, plunge, cut, retract, rapid out.
// A tool with a fixed axis travels above all the facets; any other only backs off along its axis.
// The link from one region to the next is marked as the place where the tool turns.
cadcam::zxToolPath Link(const std::vector<Region>& regions, std::span<const Facet> facets,
                        const zx5axParams& params);

}  // namespace calculation
