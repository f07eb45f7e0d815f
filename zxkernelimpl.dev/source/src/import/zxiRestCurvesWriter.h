#pragma once

#include <zxUtil/zxArrays.h>

#include <vector>

#include "files/pvPath.h"
#include "utility/math/NURBSCurve.h"

class zxaPlatform;

// Writes the boundary of a toolpath's rest material as an xbsrf curve file.
class zxiRestCurvesWriter {
 public:
  explicit zxiRestCurvesWriter(const zxaPlatform* platform) : platform_(platform) {}

  // Replaces the file. A failure throws `Vexal::IOException` and leaves no partial file behind.
  void WriteRestContainmentCurves(const pvPath& path, const zxCurvArray& curves) const;

 private:
  static std::vector<Vexal::NURBSCurve> ToWriterCurves(const zxCurvArray& curves);
  void WriteCurveFile(const pvPath& path, const std::vector<Vexal::NURBSCurve>& records) const;

  const zxaPlatform* platform_;
};
