#pragma once

#include <zxUtil/zxArrays.h>

#include <vector>

class zxSurfaceBuilder {
 public:
  // The part of the plane `normal . p = offset` that lies inside an odd number of the loops. The
  // u and v axes are the absolute X and Y axes after the smallest rotation that takes Z onto the
  // normal; for the normal -Z they are X and -Y.
  static zxSurface CreateTrimmedPlanSurface(const cadcam::zxPoint3d& normal, double offset,
                                            const std::vector<zxTrimLoop>& trimLoops);

  // The surface through two or more curves of one degree and knot vector: u runs along the curves
  // and v from each to the next. Only ruled skins, of degree 1, are offered.
  static zxSurface CreateSkinSurface(const zxCurvArray& curves, int degree);
};
