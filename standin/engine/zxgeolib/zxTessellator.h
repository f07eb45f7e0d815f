#pragma once

#include <zxUtil/zxArrays.h>
#include <zxUtil/zxAutoPointer.h>

// Turns trimmed surfaces into meshes that lie within a tolerance of them and face the same way,
// with unit normals. A mesh that a surface carries is not looked at. Throws a zxException for a
// tolerance that is not above 0 or asks for too much work.
class zxTessellator {
 public:
  // Null for a surface without area.
  misc::zxAutoPointer<cadcam::zxMesh> GetTessellationFromSurf(const zxSurface& surface,
                                                              double tolerance) const;

  // One mesh for each surface that has an area, in their order.
  misc::zxAutoPointer<zxMeshArray> GetTessellationFromSurfArray(const zxSurfArray& surfaces,
                                                                double tolerance) const;
};
