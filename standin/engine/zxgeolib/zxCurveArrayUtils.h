#pragma once

#include <zxUtil/zxArrays.h>

class zxCurveArrayUtils {
 public:
  // Replaces curves whose ends meet within the tolerance by their join, whatever their order and
  // direction. Each join runs the way the first of its curves did.
  static void ConcatenateCurves(zxCurvArray& curves, double tolerance);
};
