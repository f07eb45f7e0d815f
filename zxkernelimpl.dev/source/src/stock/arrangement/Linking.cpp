// The clean-up of the edge list, and the linking of half-edges round their vertices into loops.

#include <algorithm>
#include <tuple>
#include <utility>

#include "stock/arrangement/PlanarArrangement.h"

using namespace arrangement;

namespace {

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

// Anticlockwise: the edges that end at the vertex from top to bottom, then those that start there
// from bottom to top. It is the sweep line's own order, so the two cannot disagree.
bool PlanarArrangement::OrderHalfEdgesAtVertex(HalfEdge a, HalfEdge b) const {
  if (a % 2 != b % 2) return a % 2 == 0;
  const Curve curveA = CurveOf(edges[a / 2]), curveB = CurveOf(edges[b / 2]);
  return a % 2 == 0 ? RunsBelow(curveB, curveA) : RunsBelow(curveA, curveB);
}
