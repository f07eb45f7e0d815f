/*
 * Cuts facets with evenly spaced parallel planes and joins the pieces into passes. Slice spaces
 * the planes and collects the segments that Cut finds on each, then Chain connects those of one
 * plane end to start. Matching ends are recognised by rounding to a lattice, and limits on planes
 * and segments stop a calculation that would grow too large. BestSlicingAxis offers a direction
 * for the planes.
 */
#include <zxgeolib/calculation/zxSlicer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace calculation {
namespace {

constexpr double kMostPlanes = 100'000;
constexpr size_t kMostSegments = 1'000'000;
constexpr const char* kTooMuchWork = "The stepover is too small for this geometry.";

// Ends of segments that round to the same point of a lattice this fine are one point.
constexpr double kLattice = 1e-6;

using LatticePoint = std::tuple<long long, long long, long long>;

LatticePoint OnLattice(const zxPoint3d& p) {
  return {std::llround(p.x / kLattice), std::llround(p.y / kLattice), std::llround(p.z / kLattice)};
}

struct Range {
  // Starts inverted, so the first corner sets both ends and a range without facets stays empty.
  double low = zxUnlimited;
  double high = -zxUnlimited;

  void Add(const Facet& facet, const zxPoint3d& axis) {
    for (const zxPoint3d& corner : facet.corners) {
      low = std::min(low, Dot(corner, axis));
      high = std::max(high, Dot(corner, axis));
    }
  }
};

// A corner on the plane counts as above it. Each edge is cut from its lower end, so the two facets
// that share it get the very same point, and the segment runs the way their winding says.
std::optional<Segment> Cut(const Facet& facet, const zxPoint3d& axis, double level) {
  const auto crossing = [&](const zxPoint3d& below, const zxPoint3d& above) {
    // The divisor is above 0, because one end lies strictly below the level and the other does
    // not. From height 2 to 6, level 3 lies a quarter of the way up.
    return below + (above - below) * ((level - Dot(below, axis)) / Dot(above - below, axis));
  };
  std::optional<zxPoint3d> from, to;
  for (size_t i = 0; i < 3; ++i) {
    const zxPoint3d& start = facet.corners[i];
    const zxPoint3d& end = facet.corners[(i + 1) % 3];
    const bool startsBelow = Dot(start, axis) < level;
    const bool endsBelow = Dot(end, axis) < level;
    if (startsBelow && !endsBelow) to = crossing(start, end);
    if (!startsBelow && endsBelow) from = crossing(end, start);
  }
  // A facet wholly on one side has no crossing. Any other has exactly one upward and one downward
  // edge.
  if (!from || !to) return std::nullopt;
  return Segment{*from, *to, facet.normal};
}

// Open passes are followed from their start; what is left then is closed, and starts at its top.
void Chain(std::vector<Segment> segments, std::vector<Pass>& passes) {
  // Highest start first, which decides where closed passes begin. The sort must come before the
  // map is filled, since that keeps pointers to the segments.
  std::ranges::stable_sort(segments, std::greater(), [](const Segment& s) { return s.from.z; });
  std::multimap<LatticePoint, const Segment*> unused;
  std::set<LatticePoint> ends;
  for (const Segment& segment : segments) {
    unused.emplace(OnLattice(segment.from), &segment);
    ends.insert(OnLattice(segment.to));
  }

  // In the first round only starts where no segment ends are taken, so an open chain is not
  // entered in its middle. Every start of a closed loop is also an end, so loops wait for the
  // second round.
  for (const bool openOnly : {true, false}) {
    for (const Segment& first : segments) {
      if (openOnly && ends.contains(OnLattice(first.from))) continue;
      Pass pass;
      for (auto next = unused.find(OnLattice(first.from)); next != unused.end();
           next = unused.find(OnLattice(pass.back().to))) {
        pass.push_back(*next->second);
        // Each segment is used once, which also ends the walk round a closed loop.
        unused.erase(next);
      }
      if (!pass.empty()) passes.push_back(std::move(pass));
    }
  }
}

}  // namespace

zxPoint3d BestSlicingAxis(std::span<const Facet> facets) {
  zxPoint3d best;
  double longest = 0;
  for (const zxPoint3d& axis : {zxPoint3d(0, 1, 0), zxPoint3d(1, 0, 0), zxPoint3d(0, 0, 1)}) {
    double length = 0;
    // Area times the sine of the angle between normal and axis measures how much cut length the
    // planes get from a facet. A floor facing Z scores fully for Y and X but 0 for Z, and the tie
    // goes to Y.
    for (const Facet& facet : facets) length += facet.area * Cross(facet.normal, axis).Length();
    // A tie, up to rounding, goes to the earlier axis.
    if (length > longest * (1 + kLattice)) std::tie(best, longest) = std::pair(axis, length);
  }
  return best;
}

std::vector<Pass> Slice(std::span<const Facet> facets, const Planes& planes,
                        const std::function<void(double)>& progress) {
  Range whole;
  for (const Facet& facet : facets) whole.Add(facet, planes.axis);
  whole = {std::max(whole.low, planes.from), std::min(whole.high, planes.to)};
  if (!(whole.low < whole.high)) return {};

  // A range from 0 to 10 with a stepover of 3 gets 4 planes, centred at 0.5, 3.5, 6.5 and 9.5. The
  // small deduction keeps rounding errors from adding a plane when the stepover divides the range
  // exactly.
  const double count =
      std::max(1.0, std::ceil((whole.high - whole.low) / planes.stepover - kLattice));
  misc::Require(count <= kMostPlanes, kTooMuchWork);
  const double first = (whole.low + whole.high - (count - 1) * planes.stepover) / 2;
  const auto planeAt = [&](double level) {
    // Rounds down to a plane; clamping before the conversion keeps facets outside the limits on
    // valid indices.
    return static_cast<size_t>(std::clamp((level - first) / planes.stepover, 0.0, count - 1));
  };

  std::vector<std::vector<Segment>> cuts(static_cast<size_t>(count));
  size_t segments = 0;
  for (const Facet& facet : facets) {
    Range own;
    own.Add(facet, planes.axis);
    // One plane more than computed guards against rounding; Cut rejects a plane that misses the
    // facet.
    const size_t last = std::min(planeAt(own.high) + 1, cuts.size() - 1);
    for (size_t plane = planeAt(own.low); plane <= last; ++plane) {
      const double level = first + static_cast<double>(plane) * planes.stepover;
      const auto segment = Cut(facet, planes.axis, level);
      if (!segment) continue;
      misc::Require(++segments <= kMostSegments, kTooMuchWork);
      // A piece whose ends fall on one lattice point would chain to itself, so it is dropped.
      if (OnLattice(segment->from) != OnLattice(segment->to)) cuts[plane].push_back(*segment);
    }
  }

  std::vector<Pass> passes;
  for (size_t plane = 0; plane < cuts.size(); ++plane) {
    Chain(std::move(cuts[plane]), passes);
    progress(static_cast<double>(plane + 1) / count);
  }
  return passes;
}

}  // namespace calculation
