// The clean-up of the edge list, and the linking of half-edges round their vertices into loops.

#include <algorithm>
#include <iterator>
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

struct SortKey {
  double minX;
  EdgeKind kind;
  uint32_t index;
};

// Brings the edge that each key names to that key's place, one cycle of moves after another.
void Permute(std::vector<PlanarArrangement::Edge>& edges, std::vector<SortKey>& keys) {
  for (uint32_t first = 0; first < keys.size(); ++first) {
    if (keys[first].index == first) continue;
    const PlanarArrangement::Edge lifted = edges[first];
    uint32_t place = first;
    while (keys[place].index != first) {
      edges[place] = edges[keys[place].index];
      place = std::exchange(keys[place].index, place);
    }
    edges[place] = lifted;
    keys[place].index = place;
  }
}

}  // namespace

void PlanarArrangement::CleanEdges() {
  std::erase_if(edges, [](const Edge& edge) { return edge.start == edge.end; });
  for (Edge& edge : edges) {
    if (!edge.disturbed) continue;
    FixArcCentre(edge);
    FlattenShallowArc(edge);
    UpdateEdgeBox(edge);
  }
  SortEdges();

  size_t kept = 0;
  for (const Edge& edge : edges) {
    if (kept > 0 && IsDuplicateEdge(edges[kept - 1], edge)) {
      edges[kept - 1].multiplicity += edge.multiplicity;
      MergeDuplicateSourceTags(edges[kept - 1], edge);
    } else {
      edges[kept++] = edge;
    }
  }
  edges.resize(kept);
}

void PlanarArrangement::FlattenShallowArc(Edge& edge) const {
  if (edge.kind != EdgeKind::Line &&
      Sagitta(vertices[edge.start], vertices[edge.end], edge.centre) < tolerance)
    edge.kind = EdgeKind::Line;
}

// Edges that are not disturbed are still in order, and the others are merged in among them. Small
// keys are sorted in their stead, so that each edge moves only once.
void PlanarArrangement::SortEdges() {
  std::vector<SortKey> keys;
  keys.reserve(edges.size());
  const auto addKeys = [&](bool disturbed) {
    for (uint32_t i = 0; i < edges.size(); ++i)
      if (edges[i].disturbed == disturbed) keys.push_back({edges[i].minX, edges[i].kind, i});
  };
  addKeys(false);
  const auto inOrder = std::ssize(keys);
  addKeys(true);

  const auto before = [&](const SortKey& a, const SortKey& b) {
    if (a.kind == b.kind && a.minX != b.minX) return a.minX < b.minX;
    return CompareEdgesForSort(CurveOf(edges[a.index]), CurveOf(edges[b.index]));
  };
  std::stable_sort(keys.begin() + inOrder, keys.end(), before);
  std::inplace_merge(keys.begin(), keys.begin() + inOrder, keys.end(), before);
  Permute(edges, keys);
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
