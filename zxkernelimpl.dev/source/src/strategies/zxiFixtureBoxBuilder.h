#pragma once

#include <zxUtil/zx3dBoundingBox.h>
#include <zxUtil/zxAutoPointer.h>
#include <zxUtil/zxCoordinateSystem.h>
#include <zxUtil/zxTMesh.h>

#include <vector>

// Makes the closed mesh of a box. Not all its faces look outwards; the engine does not ask that of
// a fixture.
class zxiFixtureBoxBuilder {
 public:
  // What is done to the corners with the frame. Any other value maps as `AbsoluteToRelative` does.
  enum class Mapping : int32_t { None = 0, RelativeToAbsolute = 1, AbsoluteToRelative = 2 };

  // Throws the engine's exception for a box that is empty or flat.
  static misc::zxAutoPointer<cadcam::zxMesh> BuildBoxMesh(const cadcam::zx3dBoundingBox& box,
                                                          const cadcam::zxCoordinateSystem& frame,
                                                          Mapping mapping);

 private:
  static cadcam::zxTriangle MakeTriangle(const std::vector<cadcam::zxPoint3d>& corners, uint32_t i,
                                         uint32_t j, uint32_t k);
};
