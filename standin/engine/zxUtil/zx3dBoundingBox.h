#pragma once

#include <zxUtil/zxTPoint.h>

#include <algorithm>

namespace cadcam {

// An axis-aligned box. A new one is empty: its corners are crossed, so any point widens it.
struct zx3dBoundingBox {
  zx3dBoundingBox() = default;
  zx3dBoundingBox(const zxPoint3d& low, const zxPoint3d& high) : min(low), max(high) {}

  // True only of a box that is exactly as new.
  bool IsEmpty() const { return *this == zx3dBoundingBox(); }
  zxPoint3d GetSize() const { return max - min; }

  void Add(const zxPoint3d& point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
  }

  friend bool operator==(const zx3dBoundingBox&, const zx3dBoundingBox&) = default;

  zxPoint3d min{1e308, 1e308, 1e308};
  zxPoint3d max{-1e308, -1e308, -1e308};
};

}  // namespace cadcam
