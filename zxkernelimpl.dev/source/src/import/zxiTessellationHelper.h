#pragma once

#include <zxUtil/zxArrays.h>
#include <zxUtil/zxAutoPointer.h>

// Gives the meshes of surfaces: the one a surface carries, or else a new one.
class zxiTessellationHelper {
 public:
  // Null for a surface that yields no mesh.
  static misc::zxAutoPointer<cadcam::zxMesh> TessellateSurface(const zxSurface& surface,
                                                               double tolerance);
  // Appends the carried meshes first and the new ones after them.
  static void TessellateSurfaceArray(const zxSurfArray& surfaces, double tolerance,
                                     zxMeshArray& meshes);
};
