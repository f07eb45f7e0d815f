#pragma once

#include <zxgeolib/zxGeoLib.h>

class zxMultiAxisContainmentTools {
 public:
  // A closed curve round what the tool has cut, as seen along the work plane's Z axis, at the
  // height of the highest cut; none when nothing was cut. Throws when nothing has been calculated.
  static zxCurvArray ComputeBoundary(const zxGeoLib& geoLib);
};
