#pragma once

#include <zxgeolib/calculation/zxSlicer.h>

#include <optional>
#include <vector>

namespace calculation {

// How the tool axis follows from the normal of the surface.
struct Orientation {
  enum class Kind { Fixed, AboutX, Normal };

  // Nothing for a face that the tool cannot reach in this orientation.
  std::optional<zxPoint3d> AxisAt(const zxPoint3d& normal) const;

  Kind kind;
  zxPoint3d fixedAxis{0, 0, 1};
  // Whether a fixed tool also cuts faces that are parallel to it.
  bool cutsWithFlank = false;
};

// The tool with its tip at a point, touching a face with that normal.
struct Pose {
  zxPoint3d tip;
  zxPoint3d axis;
  zxPoint3d normal;
};

// The end of the tool: a disc with a rounded edge, kept `stock` away from the surface.
struct ToolEnd {
  double radius;
  double cornerRadius;
  double stock;
};

// The poses along a pass. Between two facets the tool rolls round their edge.
std::vector<Pose> PlaceTool(const Pass& pass, const ToolEnd& tool, const Orientation& orientation);

}  // namespace calculation
