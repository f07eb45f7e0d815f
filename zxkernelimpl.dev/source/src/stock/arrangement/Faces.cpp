// From loops of half-edges to faces with their holes, tags and depths.

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

#include "stock/arrangement/PlanarArrangement.h"

using namespace arrangement;

namespace {

constexpr int32_t kUnboundedFace = 0;

}  // namespace

void PlanarArrangement::BuildFaces() {
  faces.assign(1, {});
  std::vector<bool> visited(2 * edges.size());
  std::vector<HalfEdge> holes;
  for (HalfEdge h = 0; h < visited.size(); ++h) {
    if (visited[h]) continue;
    const HalfEdge loop = TraceLoop(h, visited);
    if (IsHoleLoop(loop)) {
      holes.push_back(loop);
    } else {
      CreateFace(loop);
    }
  }
  ResolvePendingHoles(std::move(holes));

  for (uint32_t face = 0; face < faces.size(); ++face)
    faces[face].tags = {MakeTag(face, generationId)};
  if (!sourceFaces_.empty()) CompleteFaceMaps();
}

// A loop may visit its lowest vertex more than once; it is a hole if it turns like one at any
// visit.
PlanarArrangement::HalfEdge PlanarArrangement::TraceLoop(HalfEdge first,
                                                         std::vector<bool>& visited) const {
  HalfEdge lowest = first;
  ForEachInLoop(first, [&](HalfEdge h) {
    visited[h] = true;
    const bool again = ArrivalIndex(h) == ArrivalIndex(lowest);
    if (again ? IsHoleLoop(h) : Point(Arrival(h)) < Arrival(lowest)) lowest = h;
  });
  return lowest;
}

// Both edges start at the loop's lowest vertex. The loop turns left there, as a hole does, when it
// leaves below the edge on which it came, or on that same edge.
bool PlanarArrangement::IsHoleLoop(HalfEdge h) const {
  const HalfEdge leaving = Next(h);
  return leaving == Twin(h) || RunsBelow(CurveOf(edges[leaving / 2]), CurveOf(edges[h / 2]));
}

void PlanarArrangement::CreateFace(HalfEdge outer) {
  AssignLoop(outer, static_cast<int32_t>(faces.size()));
  faces.emplace_back().outer = outer;
}

void PlanarArrangement::AttachHole(HalfEdge hole, int32_t face) {
  AssignLoop(hole, face);
  faces[face].holes.push_back(hole);
}

void PlanarArrangement::AssignLoop(HalfEdge loop, int32_t face) {
  ForEachInLoop(loop, [&](HalfEdge h) { edges[h / 2].face[h % 2] = face; });
}

// A hole lies in the face above the edge below it. That edge may belong to another hole, but then
// to one that begins further left, and has its face already.
void PlanarArrangement::ResolvePendingHoles(std::vector<HalfEdge> holes) {
  std::ranges::sort(holes, {}, [&](HalfEdge hole) { return Point(Arrival(hole)); });
  for (const HalfEdge hole : holes) {
    const int32_t below = Arrival(hole).edgeBelow;
    AttachHole(hole, below == -1 ? kUnboundedFace : std::max(edges[below].face[1], kUnboundedFace));
  }
}

// Walks inwards from the unbounded face, which lies in the unbounded face of every source, and
// keeps track of the face of each source by the steps of the edges it crosses.
void PlanarArrangement::CompleteFaceMaps() {
  std::vector<std::vector<uint32_t>> inSources(faces.size());
  inSources[kUnboundedFace].assign(sourceFaces_.size(), kUnboundedFace);
  for (std::vector<int32_t> open{kUnboundedFace}; !open.empty();) {
    const int32_t face = open.back();
    open.pop_back();
    for (const HalfEdge twin : LoopTwins(faces[face])) {
      std::vector<uint32_t>& beyond = inSources[FaceOf(twin)];
      if (!beyond.empty()) continue;
      beyond = inSources[face];
      for (int32_t entry = edges[twin / 2].source; entry != -1; entry = sourceEdges_[entry].next)
        beyond[sourceEdges_[entry].source] ^= sourceEdges_[entry].faceStep;
      open.push_back(FaceOf(twin));
    }
  }

  for (size_t face = 0; face < faces.size(); ++face) {
    std::vector<FaceTag>& tags = faces[face].tags;
    for (size_t source = 0; source < inSources[face].size(); ++source) {
      // Where snapping has folded faces of a source over each other, a sliver lies in none of them.
      const uint32_t index = inSources[face][source];
      const std::vector<Face>& candidates = sourceFaces_[source];
      const Face& containing = candidates[index < candidates.size() ? index : kUnboundedFace];
      tags.insert(tags.end(), containing.tags.begin(), containing.tags.end());
    }
    std::ranges::sort(tags);
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
  }
}

// The shallowest face is always taken first, so that each is gone round only once.
void PlanarArrangement::Assemble() {
  using Reached = std::pair<uint64_t, int32_t>;
  std::priority_queue<Reached, std::vector<Reached>, std::greater<>> open;
  faces[kUnboundedFace].depth = 0;
  open.emplace(0, kUnboundedFace);
  while (!open.empty()) {
    const auto [depth, face] = open.top();
    open.pop();
    if (depth > faces[face].depth) continue;
    for (const HalfEdge twin : LoopTwins(faces[face])) {
      const uint64_t beyond = depth + edges[twin / 2].multiplicity;
      if (beyond >= faces[FaceOf(twin)].depth) continue;
      faces[FaceOf(twin)].depth = beyond;
      open.emplace(beyond, FaceOf(twin));
    }
  }
}

std::vector<PlanarArrangement::HalfEdge> PlanarArrangement::LoopTwins(const Face& face) const {
  std::vector<HalfEdge> twins;
  const auto collect = [&](HalfEdge h) { twins.push_back(Twin(h)); };
  if (face.outer != kNone) ForEachInLoop(face.outer, collect);
  for (const HalfEdge hole : face.holes) ForEachInLoop(hole, collect);
  return twins;
}
