#pragma once

#include <zxgeolib/zxGeoLib.h>

namespace calculation {

// The one algorithm that serves every method: cut the geometry with parallel planes, chain the cuts
// into passes, set the tool against the surface at each point, and link the passes. It avoids
// neither gouges nor collisions.
cadcam::zxToolPath Calculate(const zxGeoLib& geoLib);

}  // namespace calculation
