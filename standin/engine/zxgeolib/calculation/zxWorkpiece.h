#pragma once

#include <zxgeolib/zxGeoLib.h>

#include <array>
#include <vector>

namespace calculation {

using cadcam::zxPoint3d;

// Beyond this a coordinate is no length of any machine.
inline constexpr double kFarthest = 1e12;

// A triangle with an area, in work-plane coordinates. Its unit normal follows its winding.
struct Facet {
  std::array<zxPoint3d, 3> corners;
  zxPoint3d normal;
  double area;
};

// What the chosen method machines, with surfaces meshed to the cut tolerance.
std::vector<Facet> MachinedFacets(const zxGeoLib& geoLib);

}  // namespace calculation
