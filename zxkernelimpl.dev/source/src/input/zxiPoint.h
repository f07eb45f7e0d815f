#pragma once

#include <zxUtil/zxTPoint.h>

// Points as the job file gives them.

struct zxiPoint2d {
  double x = 0.0;
  double y = 0.0;

  bool operator==(const zxiPoint2d&) const = default;
};

using zxiPoint3d = cadcam::zxTPoint3d<double>;
