/*
 * Works out where the tool stands along a sliced pass. PlaceTool walks the segments, asks the
 * orientation for a tool axis at each normal and has Touch compute the tip. Poses arise at the
 * ends of the pass and where the normal changes, with extra ones that turn gradually from one
 * facet to the next.
 */
#include <zxgeolib/calculation/zxPlacement.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace calculation {
namespace {

// Unit vectors that differ by less count as equal.
constexpr double kNegligible = 1e-7;
constexpr double kLargestRollStep = std::numbers::pi / 12;

std::optional<zxPoint3d> DirectionOf(const zxPoint3d& vector) {
  if (vector.Length() < kNegligible) return std::nullopt;
  return vector.Normalized();
}

// The centre of the corner's circle lies on the normal; the rest of the tool hangs from that.
Pose Touch(const zxPoint3d& point, const zxPoint3d& normal, const zxPoint3d& axis,
           const ToolEnd& tool) {
  const zxPoint3d cornerCentre = point + normal * (tool.stock + tool.cornerRadius);
  // On a face square to the axis no sideways direction exists; the zero vector then centres the
  // tool over the point.
  const zxPoint3d inwards = DirectionOf(normal - axis * Dot(normal, axis)).value_or(zxPoint3d());
  const zxPoint3d onAxis = cornerCentre + inwards * (tool.radius - tool.cornerRadius);
  // With radius 5, corner radius 1 and no stock, a wall facing X and an axis along Z put the tip 5
  // along X from the point and 1 below it.
  return {onAxis - axis * tool.cornerRadius, axis, normal};
}

}  // namespace

std::optional<zxPoint3d> Orientation::AxisAt(const zxPoint3d& normal) const {
  if (kind == Kind::Normal) return normal;
  // A normal along X has no part across it, so such a face gives no axis.
  if (kind == Kind::AboutX) return DirectionOf({0, normal.y, normal.z});
  if (Dot(normal, fixedAxis) < (cutsWithFlank ? -kNegligible : kNegligible)) return std::nullopt;
  return fixedAxis;
}

std::vector<Pose> PlaceTool(const Pass& pass, const ToolEnd& tool, const Orientation& orientation) {
  std::vector<Pose> poses;
  const auto touch = [&](const zxPoint3d& point, const zxPoint3d& normal) {
    if (const auto axis = orientation.AxisAt(normal))
      poses.push_back(Touch(point, normal, *axis, tool));
  };
  const auto roll = [&](const zxPoint3d& edge, const zxPoint3d& from, const zxPoint3d& to) {
    const double angle = std::acos(std::clamp(Dot(from, to), -1.0, 1.0));
    const auto side = DirectionOf(to - from * Dot(from, to));
    // An angle of 80 degrees gives 6 steps and so 5 poses in between; the caller adds both ends.
    // Equal or opposite normals define no direction to turn in and give none.
    const int steps = side ? static_cast<int>(std::ceil(angle / kLargestRollStep)) : 0;
    for (int step = 1; step < steps; ++step) {
      const double turned = angle * step / steps;
      touch(edge, from * std::cos(turned) + *side * std::sin(turned));
    }
  };

  touch(pass.front().from, pass.front().normal);
  for (size_t i = 1; i < pass.size(); ++i) {
    const Segment& before = pass[i - 1];
    const Segment& after = pass[i];
    // Facets in one plane need no pose at their common edge, so a flat pass keeps only its two
    // ends.
    if (Distance(before.normal, after.normal) < kNegligible) continue;
    touch(before.to, before.normal);
    roll(before.to, before.normal, after.normal);
    touch(after.from, after.normal);
  }
  touch(pass.back().to, pass.back().normal);
  return poses;
}

}  // namespace calculation
