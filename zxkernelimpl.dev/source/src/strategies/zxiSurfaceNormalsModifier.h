#pragma once

#include <zxUtil/zxArrays.h>

class zxiSurfaceNormalsModifier {
 public:
  // Turns every surface over, and with it the mesh that it carries.
  static void ReverseSurfaces(zxSurfArray& surfaces);
};
