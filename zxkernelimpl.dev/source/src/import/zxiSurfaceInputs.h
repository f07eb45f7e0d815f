#pragma once

#include <zxUtil/zxSurface.h>

#include <string>
#include <vector>

#include "utility/math/TrimmedNURBSSurface.h"

// A file does not store degrees. One that makes no sense is left for the engine to refuse.
int DegreeOf(size_t knots, size_t controlPoints);

// A surface of the file in the form in which the engine takes it.
class zxiSurfaceInputs {
 public:
  // Throws the engine's exception for a trim curve that it refuses.
  explicit zxiSurfaceInputs(const Vexal::TrimmedNURBSSurface& record);

  zxSurface Build() const;

  // All the numbers as text, of the inputs or of the file's record, to explain a refusal.
  std::string Describe() const;
  static std::string Describe(const Vexal::TrimmedNURBSSurface& record);

 private:
  std::string Describe(const char* heading, const char* weightSeparator, bool hasOuterLoop) const;

  cadcam::zx2dPoint3dMatrix points_;
  cadcam::zx2dWeightMatrix weights_;
  cadcam::zxUVKnotVectors knots_;
  int uDegree_;
  int vDegree_;
  std::vector<zxTrimLoop> loops_;
};
