#pragma once

#include <zxUtil/zxTPoint.h>
#include <zxUtil/zxUnitsFactory.h>

#include <cstdint>
#include <vector>

namespace cadcam {

// The parts above the cutter are profiles turned about the tool axis: x is the distance from the
// axis, y the height above the part's lower end.

template <class T>
struct zxArborDefinition {
  std::vector<zxTPoint2d<T>> profile;
};

template <class T>
struct zxHolderDefinition {
  std::vector<zxTPoint2d<T>> profile;
};

template <class T>
class zxToolHelper {
 public:
  using Point = zxTPoint2d<T>;
  using Units = measures::zxUnitsFactory::Units;

  static zxArborDefinition<T> CreateArborAsCylinder(T diameter, T length, Units) {
    return {{Point(diameter / 2, 0), Point(diameter / 2, length)}};
  }
  static zxArborDefinition<T> CreateArborFromPoints(const Point* points, int32_t count, Units) {
    return {{points, points + count}};
  }
  static zxHolderDefinition<T> CreateHolderFromPoints(const Point* points, int32_t count, Units) {
    return {{points, points + count}};
  }
};

}  // namespace cadcam
