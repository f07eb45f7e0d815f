#pragma once

#include <zxUtil/zxTPoint.h>
#include <zxUtil/zxUnitsFactory.h>

// A line in space. Its direction is kept as given, of any length.
class zxAxisDefinition {
 public:
  zxAxisDefinition() = default;
  explicit zxAxisDefinition(measures::zxUnitsFactory::Units) {}

  void SetBasePointAndDirection(const cadcam::zxPoint3d& basePoint,
                                const cadcam::zxPoint3d& direction) {
    basePoint_ = basePoint;
    direction_ = direction;
  }
  const cadcam::zxPoint3d& GetBasePoint() const { return basePoint_; }
  const cadcam::zxPoint3d& GetDirection() const { return direction_; }

 private:
  cadcam::zxPoint3d basePoint_;
  cadcam::zxPoint3d direction_{0, 0, 1};
};
