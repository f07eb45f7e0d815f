/*
 * Supplies meshes for surfaces and runs the tessellator only for those that carry none.
 */
#include "import/zxiTessellationHelper.h"

#include <zxgeolib/zxTessellator.h>

misc::zxAutoPointer<cadcam::zxMesh> zxiTessellationHelper::TessellateSurface(
    const zxSurface& surface, double tolerance) {
  if (surface.HasMesh()) return misc::MakeAutoPointer<cadcam::zxMesh>(surface.GetMesh());
  return zxTessellator().GetTessellationFromSurf(surface, tolerance);
}

void zxiTessellationHelper::TessellateSurfaceArray(const zxSurfArray& surfaces, double tolerance,
                                                   zxMeshArray& meshes) {
  // Surfaces without a mesh are gathered first, so that one tessellator call handles them
  // together. This is why the output order can differ from the input order.
  zxSurfArray bare;
  for (const zxSurface& surface : surfaces) {
    if (surface.HasMesh()) {
      meshes.AddMesh(surface.GetMesh());
    } else {
      bare.AddSurface(surface);
    }
  }
  meshes.Append(*zxTessellator().GetTessellationFromSurfArray(bare, tolerance));
}
