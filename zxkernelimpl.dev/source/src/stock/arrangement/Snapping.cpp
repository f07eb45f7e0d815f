// A vertex near the inside of an edge cuts it at the foot of the perpendicular, and vertices near
// each other form a cluster; then each cluster becomes one vertex.

#include <algorithm>
#include <iterator>
#include <queue>
#include <set>
#include <unordered_map>
#include <utility>

#include "stock/arrangement/DisturbedArea.h"
#include "stock/arrangement/IntervalTree.h"
#include "stock/arrangement/PlanarArrangement.h"
#include "stock/arrangement/SweepEvents.h"

using namespace arrangement;

namespace {

// In snapping distances. Without a limit, a run of points each near the next would become a single
// vertex, however long the run.
constexpr double kWidestCluster = 2;

struct Extent {
  Extent Joined(const Extent& other) const {
    return {{std::min(low.x, other.low.x), std::min(low.y, other.low.y)},
            {std::max(high.x, other.high.x), std::max(high.y, other.high.y)}};
  }
  double Width() const { return std::max(high.x - low.x, high.y - low.y); }

  Point low, high;
};

}  // namespace

class PlanarArrangement::SnappingPass {
 public:
  SnappingPass(PlanarArrangement& plane, double distance)
      : plane_(plane),
        distance_(distance),
        scheduled_(plane.vertices.size()),
        clusterParent_(plane.vertices.size(), kRoot) {}

  bool Run() {
    events_.Start(OpeningEvents());
    for (Edge& edge : plane_.edges) edge.disturbed = false;
    while (const auto event = events_.TakeNext()) Handle(*event);
    if (united_) {
      MergeVertexClusters();
    } else {
      // Each vertex is a cluster of its own, numbered as the merge would number it.
      for (int32_t v = 0; v < std::ssize(plane_.vertices); ++v) plane_.vertices[v].cluster = v;
    }
    return united_;
  }

 private:
  static constexpr int32_t kRoot = -1;
  // The y of a vertex, and its index.
  using WindowEntry = std::pair<double, int32_t>;

  // A vertex that snapped follows the edge, or the mean of the edges, and pulls none of them aside.
  static double WeightOf(Origin origin) {
    if (origin == Origin::MeanOfFeet) return 2;
    return origin == Origin::Given || origin == Origin::OnlyFoot ? 1 : 0;
  }

  // At the height of the edge's start, which gives the events of sorted edges in their order.
  SweepEvent BoxOpening(uint32_t index) const {
    const Edge& edge = plane_.edges[index];
    return {{edge.minX, plane_.vertices[edge.start].y},
            SweepEventKind::EdgeBoxOpen,
            static_cast<int32_t>(index)};
  }

  std::vector<SweepEvent> OpeningEvents() const {
    const DisturbedArea area(plane_.edges);
    std::vector<SweepEvent> events;
    events.reserve(plane_.edges.size());
    for (uint32_t index = 0; index < plane_.edges.size(); ++index)
      if (area.Reaches(plane_.edges[index])) events.push_back(BoxOpening(index));
    return events;
  }

  // Once for each vertex, and never for a foot.
  void ScheduleVertexEvents(int32_t v) {
    if (v >= std::ssize(scheduled_) || scheduled_[v]) return;
    scheduled_[v] = true;
    events_.Add({plane_.vertices[v], SweepEventKind::VertexSnap, v});
  }

  // An edge that is cut keeps its box, so that it leaves the tree under the key it entered with.
  void Handle(const SweepEvent& event) {
    using enum SweepEventKind;
    const int32_t index = event.index;
    if (event.kind == EdgeBoxOpen) {
      const Edge& edge = plane_.edges[index];
      boxes_.Insert(index, edge.minY, edge.maxY);
      events_.Add({{edge.maxX, edge.maxY}, EdgeBoxClose, index});
      ScheduleVertexEvents(edge.start);
      ScheduleVertexEvents(edge.end);
    } else if (event.kind == EdgeBoxClose) {
      boxes_.Erase(index, plane_.edges[index].minY, plane_.edges[index].maxY);
    } else {
      SnapVertexToEdges(index);
      ClusterWindowVertices(index);
    }
  }

  void SnapVertexToEdges(int32_t v) {
    const Point position = plane_.vertices[v];
    candidates_.clear();
    boxes_.Stab(position.y, candidates_);

    std::vector<std::pair<uint32_t, Point>> feet;
    for (const uint32_t index : candidates_) {
      const Edge& edge = plane_.edges[index];
      if (edge.start == v || edge.end == v || position.y < edge.minY || position.y > edge.maxY)
        continue;
      const Curve curve = plane_.CurveOf(edge);
      if (const auto foot = curve.IsLine() ? FootOnLine(position, curve, distance_)
                                           : FootOnArc(position, curve, distance_))
        feet.emplace_back(index, *foot);
    }
    if (feet.empty()) return;

    plane_.vertices[v].origin = Origin::Snapped;
    const bool several = feet.size() > 1;
    Point shift;
    for (const auto& [index, foot] : feet) {
      SplitEdgeAt(index,
                  AddToCluster(v, foot, several ? Origin::OneOfSeveralFeet : Origin::OnlyFoot));
      shift = shift + (foot - position) * (1.0 / static_cast<double>(feet.size()));
    }
    if (several) AddToCluster(v, position + shift, Origin::MeanOfFeet);
  }

  void SplitEdgeAt(uint32_t index, int32_t vertex) {
    const uint32_t piece = plane_.CutEdge(index, vertex);
    if (piece != kNone) events_.Add(BoxOpening(piece));
  }

  // The window holds the vertices that the sweep line has just passed; of each pair, the later one
  // finds the earlier.
  void ClusterWindowVertices(int32_t v) {
    const Point position = plane_.vertices[v];
    for (; !arrivals_.empty(); arrivals_.pop()) {
      if (plane_.vertices[arrivals_.front()->second].x >= position.x - distance_) break;
      window_.erase(arrivals_.front());
    }
    for (auto entry = window_.lower_bound({position.y - distance_, 0});
         entry != window_.end() && entry->first < position.y + distance_; ++entry) {
      const int32_t u = entry->second;
      if (Within(plane_.vertices[u], position, distance_)) UniteUnlessTooWide(u, v);
    }
    arrivals_.push(window_.emplace(position.y, v).first);
  }

  void UniteUnlessTooWide(int32_t u, int32_t v) {
    const Extent extent = ExtentOf(RootOf(u)).Joined(ExtentOf(RootOf(v)));
    if (extent.Width() > kWidestCluster * distance_) return;
    UniteVertices(u, v);
    extents_[RootOf(v)] = extent;
  }

  Extent ExtentOf(int32_t root) const {
    const auto known = extents_.find(root);
    return known != extents_.end() ? known->second
                                   : Extent{plane_.vertices[root], plane_.vertices[root]};
  }

  int32_t AddToCluster(int32_t v, Point point, Origin origin) {
    const int32_t added = plane_.AddPoint(point, origin);
    clusterParent_.push_back(kRoot);
    UniteVertices(v, added);
    return added;
  }

  int32_t RootOf(int32_t v) {
    int32_t root = v;
    while (clusterParent_[root] != kRoot) root = clusterParent_[root];
    while (v != root) v = std::exchange(clusterParent_[v], root);
    return root;
  }

  // The root of a cluster is its smallest index.
  void UniteVertices(int32_t u, int32_t v) {
    const int32_t a = RootOf(u), b = RootOf(v);
    if (a == b) return;
    clusterParent_[std::max(a, b)] = std::min(a, b);
    united_ = true;
  }

  void MergeVertexClusters() {
    const std::vector<bool> moved = MoveRootsToTheirMeans();
    std::vector<Vertex>& vertices = plane_.vertices;
    int32_t count = 0;
    for (int32_t v = 0; v < std::ssize(vertices); ++v)
      vertices[v].cluster = clusterParent_[v] == kRoot ? count++ : vertices[RootOf(v)].cluster;

    for (Edge& edge : plane_.edges) {
      edge.disturbed |= moved[edge.start] || moved[edge.end];
      edge.start = vertices[edge.start].cluster;
      edge.end = vertices[edge.end].cluster;
    }
    for (int32_t v = 0; v < std::ssize(vertices); ++v)
      if (clusterParent_[v] == kRoot)
        vertices[vertices[v].cluster] = {vertices[v], vertices[v].cluster};
    vertices.resize(count);
    for (Edge& edge : plane_.edges)
      if (edge.disturbed) plane_.Orient(edge);
  }

  // The mean is taken of the offsets from the root, so that equal coordinates stay exactly equal.
  // Tells for each vertex whether it shares its cluster.
  std::vector<bool> MoveRootsToTheirMeans() {
    struct Sum {
      Point offsets;
      double weight = 0;
    };
    std::vector<Vertex>& vertices = plane_.vertices;
    std::vector<bool> moved(vertices.size());
    std::unordered_map<int32_t, Sum> sums;
    for (int32_t v = 0; v < std::ssize(vertices); ++v) {
      const int32_t root = RootOf(v);
      if (root == v) continue;
      moved[v] = moved[root] = true;
      Sum& sum = sums[root];
      sum.offsets = sum.offsets + (vertices[v] - vertices[root]) * WeightOf(vertices[v].origin);
      sum.weight += WeightOf(vertices[v].origin);
    }
    for (const auto& [root, sum] : sums) {
      const double weight = sum.weight + WeightOf(vertices[root].origin);
      vertices[root] = {vertices[root] + sum.offsets * (1 / weight)};
    }
    return moved;
  }

  PlanarArrangement& plane_;
  double distance_;
  SweepEventQueue events_;
  IntervalTree boxes_;
  std::set<WindowEntry> window_;
  std::queue<std::set<WindowEntry>::iterator> arrivals_;
  std::vector<bool> scheduled_;
  std::vector<int32_t> clusterParent_;
  // By root, of the clusters that hold several vertices besides feet.
  std::unordered_map<int32_t, Extent> extents_;
  std::vector<uint32_t> candidates_;
  bool united_ = false;
};

bool PlanarArrangement::RunSnappingPass(double distance) {
  return SnappingPass(*this, distance).Run();
}
