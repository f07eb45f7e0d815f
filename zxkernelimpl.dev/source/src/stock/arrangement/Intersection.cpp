// A vertical line sweeps over the edges and holds those it crosses in their order from bottom to
// top. Two edges that become neighbours there are cut where they meet.
//
// An edge is compared with others only as it enters, and leaves by the place it was given. So an
// order that rounding has spoilt can make the pass overlook a crossing, which the next round finds,
// but cannot make it lose an edge.

#include <algorithm>
#include <iterator>

#include "stock/arrangement/PlanarArrangement.h"
#include "stock/arrangement/SweepEvents.h"

using namespace arrangement;

namespace {

constexpr size_t kMostCuts = 2'000'000;
// In tolerances: a crossing this near a vertex is that vertex, computed a second time.
constexpr double kRounding = 1e-4;
constexpr double kEqualHeights = 1e-8;

// Whether the first curve lies below the second where the sweep line stands.
bool CompareEdgesAtSweep(const Curve& a, const Curve& b, double x) {
  if (a.start == b.start) return RunsBelow(a, b);
  double heightA = YAtX(a, x), heightB = YAtX(b, x);
  if (std::abs(heightA - heightB) <= kEqualHeights) {
    heightA = ClampArcY(heightA, a);
    heightB = ClampArcY(heightB, b);
  }
  return heightA != heightB ? heightA < heightB : SlopeAtX(a, x) < SlopeAtX(b, x);
}

}  // namespace

class PlanarArrangement::IntersectionPass {
 public:
  IntersectionPass(PlanarArrangement& plane, double distance)
      : plane_(plane),
        distance_(distance),
        status_(CompareStatusEntries{this}),
        places_(plane.edges.size(), status_.end()) {}

  bool Run() {
    for (Vertex& vertex : plane_.vertices) vertex.edgeBelow = -1;
    std::vector<SweepEvent> starts;
    starts.reserve(plane_.edges.size());
    for (int32_t edge = 0; edge < std::ssize(plane_.edges); ++edge)
      starts.push_back(StartEvent(edge));
    events_.Start(std::move(starts));

    while (const auto event = events_.TakeNext()) {
      sweepX_ = event->at.x;
      if (event->kind == SweepEventKind::EdgeStart) {
        InsertIntoStatus(event->index);
      } else if (IsInStatus(event->index) && event->at == CurveOf(event->index).end) {
        RemoveFromStatus(event->index);
      }
      while (!newNeighbours_.empty()) {
        const auto [a, b] = newNeighbours_.back();
        newNeighbours_.pop_back();
        if (IsInStatus(a) && IsInStatus(b)) IntersectNeighbours(a, b);
      }
    }
    return cuts_ > 0;
  }

 private:
  struct CompareStatusEntries {
    bool operator()(int32_t a, int32_t b) const {
      return CompareEdgesAtSweep(pass->CurveOf(a), pass->CurveOf(b), pass->sweepX_);
    }

    const IntersectionPass* pass;
  };
  using Status = std::multiset<int32_t, CompareStatusEntries>;

  Curve CurveOf(int32_t edge) const { return plane_.CurveOf(plane_.edges[edge]); }

  bool IsInStatus(int32_t edge) const { return places_[edge] != status_.end(); }

  SweepEvent StartEvent(int32_t edge) const {
    return {CurveOf(edge).start, SweepEventKind::EdgeStart, edge};
  }

  // An earlier end event of the edge no longer names its end, and is passed over when it comes up.
  void ScheduleEnd(int32_t edge) {
    events_.Add({CurveOf(edge).end, SweepEventKind::EdgeEnd, edge});
  }

  void InsertIntoStatus(int32_t edge) {
    const auto place = status_.insert(vacancy_, edge);
    places_[edge] = place;
    ScheduleEnd(edge);

    const int32_t start = plane_.edges[edge].start;
    const auto below =
        std::find_if(std::reverse_iterator(place), status_.rend(),
                     [&](int32_t other) { return plane_.edges[other].start != start; });
    if (below != status_.rend()) plane_.vertices[start].edgeBelow = *below;

    if (std::next(place) != status_.end()) newNeighbours_.emplace_back(edge, *std::next(place));
    if (place != status_.begin()) newNeighbours_.emplace_back(edge, *std::prev(place));
  }

  void RemoveFromStatus(int32_t edge) {
    const auto above = status_.erase(places_[edge]);
    places_[edge] = status_.end();
    vacancy_ = above;
    if (above != status_.begin() && above != status_.end())
      newNeighbours_.emplace_back(*std::prev(above), *above);
  }

  void IntersectNeighbours(int32_t a, int32_t b) {
    const Edge& first = plane_.edges[a];
    const Edge& second = plane_.edges[b];
    if (first.maxY <= second.minY || second.maxY <= first.minY) return;
    if (CutAtAnEndOf(a, b) || CutAtAnEndOf(b, a)) return;

    const Curve curveA = CurveOf(std::min(a, b)), curveB = CurveOf(std::max(a, b));
    auto point = MeetingPoint(curveA, curveB);
    if (!point) return;
    // Next to an end of both, the snapping that follows will join the two.
    if (IsAnEnd(curveA, *point) && IsAnEnd(curveB, *point)) return;
    NudgeAfter(std::max(curveA.start, curveB.start), *point);
    const int32_t vertex = plane_.AddPoint(*point, Origin::Given);
    Cut(a, vertex);
    Cut(b, vertex);
  }

  // Where several edges cross in one point, the later ones pass through the vertex of the first
  // two.
  bool CutAtAnEndOf(int32_t edge, int32_t other) {
    const Curve curve = CurveOf(edge);
    const double distance = kRounding * distance_;
    for (const int32_t vertex : {plane_.edges[other].start, plane_.edges[other].end}) {
      const Point point = plane_.vertices[vertex];
      if (IsAnEnd(curve, point)) continue;
      if (curve.IsLine() ? FootOnLine(point, curve, distance) : FootOnArc(point, curve, distance)) {
        Cut(edge, vertex);
        return true;
      }
    }
    return false;
  }

  bool IsAnEnd(const Curve& curve, Point point) const {
    const double distance = kRounding * distance_;
    return Within(point, curve.start, distance) || Within(point, curve.end, distance);
  }

  // Only the first is cut; the pieces find the next when they become neighbours in their turn.
  std::optional<Point> MeetingPoint(const Curve& a, const Curve& b) const {
    if (a.IsLine() && b.IsLine()) return LineLineIntersection(a, b);
    if (a.start == b.start && a.end == b.end) return std::nullopt;
    if (!a.IsLine() && !b.IsLine()) return IntersectArcArc(a, b);
    return First(a.IsLine() ? LineArcIntersections(a, b, distance_)
                            : LineArcIntersections(b, a, distance_));
  }

  // Arcs that stay within the tolerance from a shared end to their crossing are cut only where they
  // part, so that the stretch before becomes one edge rather than a sliver.
  std::optional<Point> IntersectArcArc(const Curve& a, const Curve& b) const {
    const auto point = First(ArcArcIntersections(a, b, distance_));
    if (!point || (a.start != b.start && a.end != b.end)) return point;

    const bool sharedStart = a.start == b.start;
    const Point shared = sharedStart ? a.start : a.end;
    const double bulgeA = Sagitta(shared, *point, a.centre),
                 bulgeB = Sagitta(shared, *point, b.centre);
    if ((a.kind == b.kind ? std::abs(bulgeA - bulgeB) : bulgeA + bulgeB) >= distance_) return point;
    const double farX = sharedStart ? std::min(a.end.x, b.end.x) : std::max(a.start.x, b.start.x);
    return ArcTouchPoint(a, b, point->x, farX, distance_).value_or(*point);
  }

  static std::optional<Point> First(const std::vector<Point>& points) {
    if (points.empty()) return std::nullopt;
    return std::ranges::min(points);
  }

  // The edge is in the status. Its first piece stays there, unless rounding has put the vertex
  // before its start: then it has turned round, and must enter anew.
  void Cut(int32_t edge, int32_t vertex) {
    if (++cuts_ > kMostCuts) throw Intractable("The edges cross too often.");
    const Curve whole = CurveOf(edge);
    const Point point = plane_.vertices[vertex];
    // A vertex in the very place of an end is merged with that by the snapping that follows.
    if (point == whole.start || point == whole.end) return;

    const auto piece = static_cast<int32_t>(plane_.CutEdge(edge, vertex));
    places_.push_back(status_.end());
    for (const int32_t part : {edge, piece}) {
      plane_.FixArcCentre(plane_.edges[part]);
      plane_.UpdateEdgeBox(plane_.edges[part]);
    }
    events_.Add(StartEvent(piece));
    if (whole.start < point) return ScheduleEnd(edge);
    RemoveFromStatus(edge);
    events_.Add(StartEvent(edge));
  }

  PlanarArrangement& plane_;
  // That of the snapping before: what this pass leaves uncut as too near, that one must have
  // joined.
  double distance_;
  SweepEventQueue events_;
  Status status_;
  // Where an edge last left the status, which is mostly where the next one belongs.
  Status::iterator vacancy_ = status_.end();
  // For each edge, its place in the status, or the status's end.
  std::vector<Status::iterator> places_;
  std::vector<std::pair<int32_t, int32_t>> newNeighbours_;
  double sweepX_ = 0;
  size_t cuts_ = 0;
};

bool PlanarArrangement::RunIntersectionPass(double distance) {
  return IntersectionPass(*this, distance).Run();
}
