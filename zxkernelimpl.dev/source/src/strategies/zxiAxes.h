#pragma once

#include <zxUtil/zxTPoint.h>
#include <zxgeolib/zx5axParams.h>

// An axis for the engine, in work-plane coordinates.
inline zxAxisDefinition MakeAxis(const cadcam::zxPoint3d& basePoint,
                                 const cadcam::zxPoint3d& direction) {
  zxAxisDefinition axis(measures::zxUnitsFactory::Units::Metric);
  axis.SetBasePointAndDirection(basePoint, direction);
  return axis;
}

// All four-axis work turns about the X axis of the work plane.
inline zxAxisDefinition MakeRotaryAxis() { return MakeAxis({0, 0, 0}, {1, 0, 0}); }
