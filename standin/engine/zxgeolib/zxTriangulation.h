#pragma once

#include <zxUtil/zxTPoint.h>

#include <array>
#include <cstdint>
#include <vector>

namespace tessellation {

// A line between two points that no triangle may cross. Boundaries form closed loops; the other
// segments are seams.
struct Segment {
  uint32_t from, to;
  bool isBoundary;
};

// Triangles in a plane, each counter-clockwise.
struct Triangulation {
  std::vector<cadcam::zxPoint2d> points;
  std::vector<std::array<uint32_t, 3>> triangles;
};

// Covers what lies inside an odd number of the boundary loops. Segments may touch, overlap and
// cross in any way. The points must have an extent along both axes, and are told apart down to
// about 2e-9 of it. Throws a zxException when the segments are too entangled.
Triangulation Triangulate(const std::vector<cadcam::zxPoint2d>& points,
                          const std::vector<Segment>& segments);

}  // namespace tessellation
