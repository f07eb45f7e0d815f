// The clean-up of the edge list, and the linking of half-edges round their vertices into loops.

#include <algorithm>
#include <tuple>
#include <utility>

#include "stock/arrangement/PlanarArrangement.h"

using namespace arrangement;

namespace {

// In tolerances: arrivals whose pseudo-angles differ by no more than this are tangent.
constexpr double kAngleWindow = 0.6;
constexpr double kOpposedArcsAngleWindow = 10.0;
constexpr double kEqualRadii = 1e-4;

bool CompareEdgesForSort(const Curve& a, const Curve& b) {
  if (a.kind != b.kind) return a.kind < b.kind;
  if (a.start.x != b.start.x) return a.start.x < b.start.x;
  return std::tie(a.start.y, a.end, a.centre) < std::tie(b.start.y, b.end, b.centre);
}

}  // namespace

bool PlanarArrangement::CleanEdges() {
  std::erase_if(edges, [](const Edge& edge) { return edge.start == edge.end; });
  for (Edge& edge : edges) FixArcCentre(edge);
  const bool flattened = FlattenShallowArcs();
  SortEdges();

  size_t kept = 0;
  for (const Edge& edge : edges) {
    if (kept > 0 && IsDuplicateEdge(edges[kept - 1], edge)) {
      edges[kept - 1].multiplicity += edge.multiplicity;
      MergeDuplicateSourceTags(edges[kept - 1], edge);
    } else {
      edges[kept] = edge;
      UpdateEdgeBox(edges[kept++]);
    }
  }
  edges.resize(kept);
  return flattened;
}

bool PlanarArrangement::FlattenShallowArcs() {
  bool flattened = false;
  for (Edge& edge : edges) {
    if (edge.kind == EdgeKind::Line ||
        Sagitta(vertices[edge.start], vertices[edge.end], edge.centre) >= tolerance)
      continue;
    edge.kind = EdgeKind::Line;
    flattened = true;
  }
  return flattened;
}

// The keys are sorted rather than the edges, which are large and keep their ends elsewhere.
void PlanarArrangement::SortEdges() {
  std::vector<std::pair<Curve, const Edge*>> order;
  order.reserve(edges.size());
  for (const Edge& edge : edges) order.emplace_back(CurveOf(edge), &edge);
  const auto before = [](auto& a, auto& b) { return CompareEdgesForSort(a.first, b.first); };
  if (std::ranges::is_sorted(order, before)) return;
  std::ranges::stable_sort(order, before);

  std::vector<Edge> sorted;
  sorted.reserve(edges.size());
  for (const auto& entry : order) sorted.push_back(*entry.second);
  edges = std::move(sorted);
}

bool PlanarArrangement::IsDuplicateEdge(const Edge& a, const Edge& b) const {
  if (a.kind != b.kind || a.start != b.start || a.end != b.end) return false;
  if (a.kind == EdgeKind::Line || Within(a.centre, b.centre, tolerance)) return true;
  const Point start = vertices[a.start], end = vertices[a.end];
  return std::abs(Sagitta(start, end, a.centre) - Sagitta(start, end, b.centre)) <= tolerance;
}

// The pieces of an edge share its list, so entries are copied and never changed.
void PlanarArrangement::MergeDuplicateSourceTags(Edge& kept, const Edge& duplicate) {
  for (int32_t entry = duplicate.source; entry != -1; entry = sourceEdges_[entry].next) {
    sourceEdges_.push_back({sourceEdges_[entry].source, sourceEdges_[entry].faceStep, kept.source});
    kept.source = static_cast<int32_t>(sourceEdges_.size() - 1);
  }
}

// A loop goes on along the twin of the next half-edge in the fan, and so keeps its face on its
// right.
void PlanarArrangement::LinkHalfEdge(HalfEdge h) {
  const auto successor = [&](HalfEdge of) { return Twin(Next(of)); };
  const auto setSuccessor = [&](HalfEdge of, HalfEdge to) {
    edges[of / 2].next[of % 2] = Twin(to);
  };

  HalfEdge& fan = vertices[ArrivalIndex(h)].fan;
  if (fan == kNone) {
    fan = h;
    return setSuccessor(h, h);
  }

  const bool first = OrderHalfEdgesAtVertex(h, fan);
  HalfEdge previous = fan;
  while (successor(previous) != fan && (first || OrderHalfEdgesAtVertex(successor(previous), h)))
    previous = successor(previous);
  setSuccessor(h, successor(previous));
  setSuccessor(previous, h);
  if (first) fan = h;
}

// Tangent half-edges are ordered by how they bend, unless they bend alike.
bool PlanarArrangement::OrderHalfEdgesAtVertex(HalfEdge a, HalfEdge b) const {
  const Curve curveA = CurveOf(edges[a / 2]), curveB = CurveOf(edges[b / 2]);
  const Point vertex = Arrival(a);
  const AngleKey keyA = HalfEdgeAngleKey(curveA, a % 2 == 1, vertex);
  const AngleKey keyB = HalfEdgeAngleKey(curveB, b % 2 == 1, vertex);
  if (curveA.IsLine() && curveB.IsLine()) return keyA.angle < keyB.angle;

  const bool bothArcs = !curveA.IsLine() && !curveB.IsLine();
  const bool opposed = bothArcs && curveA.kind != curveB.kind;
  const double window = (opposed ? kOpposedArcsAngleWindow : kAngleWindow) * tolerance;
  if (std::abs(keyA.angle - keyB.angle) > window) return keyA.angle < keyB.angle;

  const bool bendAlike = bothArcs && (keyA.curvature < 0) == (keyB.curvature < 0) &&
                         std::abs(curveA.Radius() - curveB.Radius()) <= kEqualRadii;
  if (bendAlike) return Cross(vertex - curveA.centre, vertex - curveB.centre) > 0;
  return keyA.curvature < keyB.curvature;
}
