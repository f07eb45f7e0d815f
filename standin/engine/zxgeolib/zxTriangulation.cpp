// A constrained Delaunay triangulation. Every decision on which it depends for being a
// triangulation at all is made exactly, on an integer lattice. The points that come out are the
// ones that went in, not their lattice sites.

#include <zxUtil/zx3dBoundingBox.h>
#include <zxUtil/zxNurbs.h>
#include <zxgeolib/zxTriangulation.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>
#include <utility>

namespace tessellation {
namespace {

using cadcam::zxPoint2d;
using cadcam::nurbs::Lerp;

constexpr int kLatticeBits = 29;  // the most with which Turn cannot overflow
constexpr int64_t kLatticeSize = int64_t{1} << kLatticeBits;
constexpr size_t kMaxSteps = 400'000'000;
constexpr size_t kStepsPerCrossing = 400;
constexpr uint32_t kEnclosingVertices = 3;

struct Site {
  friend bool operator==(const Site&, const Site&) = default;

  int64_t x, y;
};

// Above 0 when c lies to the left of the line from a to b, and 0 when on it.
int64_t Turn(const Site& a, const Site& b, const Site& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool AreOpposite(int64_t turn, int64_t otherTurn) {
  return (turn < 0 && otherTurn > 0) || (turn > 0 && otherTurn < 0);
}

// Whether c lies in the box of a and b, and within two lattice steps of the line between them.
bool IsAlmostBetween(const Site& a, const Site& b, const Site& c) {
  return (c.x - a.x) * (c.x - b.x) <= 0 && (c.y - a.y) * (c.y - b.y) <= 0 &&
         std::abs(Turn(a, b, c)) <= 2 * std::hypot(b.x - a.x, b.y - a.y);
}

// Whether d lies inside the circle through a counter-clockwise triangle. False when in doubt, so
// that flipping comes to an end.
bool IsSurelyInCircle(const Site& a, const Site& b, const Site& c, const Site& d) {
  const auto term = [&d](const Site& lifted, const Site& p, const Site& q) {
    const double dx = lifted.x - d.x, dy = lifted.y - d.y;
    return (dx * dx + dy * dy) * Turn(d, p, q);
  };
  const double ta = term(a, b, c), tb = term(b, c, a), tc = term(c, a, b);
  return ta + tb + tc > 1e-14 * (std::abs(ta) + std::abs(tb) + std::abs(tc));
}

uint64_t ZOrder(const Site& site) {
  uint64_t key = 0;
  for (int bit = kLatticeBits; bit >= 0; --bit)
    key = key << 2 | (site.x >> bit & 1) << 1 | (site.y >> bit & 1);
  return key;
}

class Triangulator {
 public:
  explicit Triangulator(const std::vector<zxPoint2d>& points) : vertexOfPoint_(points.size()) {
    for (const zxPoint2d& point : points) bounds_.Add({point.x, point.y, 0});
    MakeEnclosingTriangle();
    Edge hint = 0;
    for (uint32_t index : InsertionOrder(points)) {
      vertexOfPoint_[index] = Insert(points[index], Snap(points[index]), hint);
      hint = vertices_[vertexOfPoint_[index]].leaving;
    }
  }

  void Add(const Segment& segment) {
    pending_ = {{vertexOfPoint_[segment.from], vertexOfPoint_[segment.to], segment.isBoundary}};
    while (!pending_.empty()) {
      const Segment next = pending_.back();
      pending_.pop_back();
      if (next.from != next.to) Advance(next);
    }
  }

  // Spreads inwards from the enclosing triangle; each boundary on the way swaps out and in.
  Triangulation TakeInside() const {
    Triangulation result;
    for (size_t i = kEnclosingVertices; i < vertices_.size(); ++i)
      result.points.push_back(vertices_[i].point);

    std::vector<bool> seen(edges_.size());
    std::vector<std::pair<Edge, bool>> open{{0, false}};
    while (!open.empty()) {
      const auto [first, isInside] = open.back();
      open.pop_back();
      if (seen[first]) continue;
      for (Edge edge : Sides(first)) {
        seen[edge] = true;
        if (!seen[Twin(edge)]) open.emplace_back(Twin(edge), isInside != MarkOf(edge).isBoundary);
      }
      if (isInside) {
        result.triangles.push_back({From(first) - kEnclosingVertices,
                                    To(first) - kEnclosingVertices,
                                    Apex(first) - kEnclosingVertices});
      }
    }
    return result;
  }

 private:
  // Half an edge, with its triangle on its left. The halves of edge k are 2k and 2k + 1.
  using Edge = uint32_t;

  struct Vertex {
    zxPoint2d point;
    Site site;
    Edge leaving;
  };
  struct Link {
    uint32_t from;
    Edge next;
  };
  struct Mark {
    bool isFixed = false;
    bool isBoundary = false;
  };

  static Edge Twin(Edge edge) { return edge ^ 1; }
  Edge Next(Edge edge) const { return edges_[edge].next; }
  Edge Previous(Edge edge) const { return Next(Next(edge)); }
  std::array<Edge, 3> Sides(Edge edge) const { return {edge, Next(edge), Previous(edge)}; }
  uint32_t From(Edge edge) const { return edges_[edge].from; }
  uint32_t To(Edge edge) const { return From(Twin(edge)); }
  uint32_t Apex(Edge edge) const { return From(Previous(edge)); }
  const Site& At(uint32_t vertex) const { return vertices_[vertex].site; }
  Mark& MarkOf(Edge edge) { return marks_[edge / 2]; }
  const Mark& MarkOf(Edge edge) const { return marks_[edge / 2]; }

  int64_t SideOf(Edge edge, const Site& site) const {
    return Turn(At(From(edge)), At(To(edge)), site);
  }
  int64_t SideOf(const Segment& segment, uint32_t vertex) const {
    return Turn(At(segment.from), At(segment.to), At(vertex));
  }

  Site Snap(const zxPoint2d& point) const {
    const cadcam::zxPoint3d size = bounds_.GetSize();
    return {std::llround((point.x - bounds_.min.x) / size.x * kLatticeSize),
            std::llround((point.y - bounds_.min.y) / size.y * kLatticeSize)};
  }

  void Spend(size_t steps = 1) {
    steps_ += steps;
    misc::Require(steps_ <= kMaxSteps, "Untangling the trim loops takes too much work.");
  }

  Edge NewEdge(uint32_t from, uint32_t to) {
    edges_.insert(edges_.end(), {{from, 0}, {to, 0}});
    marks_.emplace_back();
    return edges_.size() - 2;
  }

  void MakeTriangle(Edge a, Edge b, Edge c) {
    for (const auto& [edge, next] : {std::pair{a, b}, {b, c}, {c, a}}) {
      edges_[edge].next = next;
      vertices_[From(edge)].leaving = edge;
    }
  }

  void MakeEnclosingTriangle() {
    constexpr int64_t kLow = -kLatticeSize, kHigh = 4 * kLatticeSize;
    vertices_ = {{{}, {kLow, kLow}, 0}, {{}, {kHigh, kLow}, 0}, {{}, {kLow, kHigh}, 0}};
    const Edge a = NewEdge(0, 1), b = NewEdge(1, 2), c = NewEdge(2, 0);
    MakeTriangle(Twin(c), Twin(b), Twin(a));
    MakeTriangle(a, b, c);
    for (Mark& mark : marks_) mark.isFixed = true;
  }

  // Random rounds of doubling size keep the flips few; sorting each keeps the walks short.
  std::vector<uint32_t> InsertionOrder(const std::vector<zxPoint2d>& points) {
    std::vector<std::pair<uint64_t, uint32_t>> keyed;
    for (uint32_t i = 0; i < points.size(); ++i) keyed.emplace_back(ZOrder(Snap(points[i])), i);
    std::ranges::shuffle(keyed, random_);
    for (size_t end = keyed.size(); end > 1; end /= 2)
      std::sort(keyed.begin() + end / 2, keyed.begin() + end);

    std::vector<uint32_t> order;
    for (const auto& [key, index] : keyed) order.push_back(index);
    return order;
  }

  // A side of a triangle that holds the site. Chance keeps the walk from going round in circles.
  Edge Locate(const Site& site, Edge edge) {
    for (;; Spend()) {
      const auto sides = Sides(Sides(edge)[random_() % 3]);
      const auto exit =
          std::ranges::find_if(sides, [&](Edge side) { return SideOf(side, site) < 0; });
      if (exit == sides.end()) return edge;
      edge = Twin(*exit);
    }
  }

  // The vertex at the site, made for the point if there is none.
  uint32_t Insert(const zxPoint2d& point, const Site& site, Edge hint) {
    const auto sides = Sides(Locate(site, hint));
    for (Edge side : sides)
      if (At(From(side)) == site) return From(side);

    const uint32_t vertex = vertices_.size();
    vertices_.push_back({point, site, 0});
    std::array<Edge, 3> spokes;
    for (int i = 0; i < 3; ++i) spokes[i] = NewEdge(vertex, From(sides[i]));
    for (int i = 0; i < 3; ++i) MakeTriangle(spokes[i], sides[i], Twin(spokes[(i + 1) % 3]));

    suspects_.insert(suspects_.end(), sides.begin(), sides.end());
    for (int i = 0; i < 3; ++i) {
      if (SideOf(sides[i], site) != 0) continue;
      // The vertex lies on this side, and the two spokes along it take its place.
      MarkOf(spokes[i]) = MarkOf(spokes[(i + 1) % 3]) = std::exchange(MarkOf(sides[i]), {});
      Flip(sides[i]);
    }
    RestoreDelaunay();
    return vertex;
  }

  // Makes an edge the other diagonal of its two triangles.
  void Flip(Edge edge) {
    const Edge twin = Twin(edge);
    const Edge a = Next(edge), b = Previous(edge), c = Next(twin), d = Previous(twin);
    edges_[edge].from = From(d);
    edges_[twin].from = From(b);
    MakeTriangle(edge, b, c);
    MakeTriangle(twin, d, a);
    suspects_.insert(suspects_.end(), {a, b, c, d});
  }

  void RestoreDelaunay() {
    for (; !suspects_.empty(); Spend()) {
      const Edge edge = suspects_.back();
      suspects_.pop_back();
      if (!MarkOf(edge).isFixed &&
          IsSurelyInCircle(At(From(edge)), At(To(edge)), At(Apex(edge)), At(Apex(Twin(edge)))))
        Flip(edge);
    }
  }

  // The edge from the segment's start that runs along the segment, or has it in its triangle.
  Edge FindWayOut(const Segment& segment) {
    for (Edge edge = vertices_[segment.from].leaving;; edge = Twin(Previous(edge))) {
      Spend();
      if (SideOf(segment, To(edge)) <= 0 && SideOf(segment, Apex(edge)) > 0) return edge;
    }
  }

  // Follows a segment to the first vertex or fixed edge in its way, and leaves the rest pending.
  void Advance(const Segment& segment) {
    const Edge wayOut = FindWayOut(segment);
    if (SideOf(segment, To(wayOut)) == 0) {
      MarkOf(wayOut) = {true, MarkOf(wayOut).isBoundary != segment.isBoundary};
      RestoreDelaunay();
      pending_.push_back({To(wayOut), segment.to, segment.isBoundary});
      return;
    }

    std::deque<Edge> crossed;
    for (Edge edge = Next(wayOut);; Spend()) {
      if (MarkOf(edge).isFixed) return MeetAtCrossing(segment, edge);
      crossed.push_back(edge);
      const int64_t side = SideOf(segment, Apex(Twin(edge)));
      if (side == 0) break;
      edge = side > 0 ? Next(Twin(edge)) : Previous(Twin(edge));
    }
    FlipAside(segment, std::move(crossed));
    pending_.push_back(segment);
  }

  // Of the edges that cross a segment, one can always be flipped; the others wait their turn.
  void FlipAside(const Segment& segment, std::deque<Edge> crossed) {
    for (; !crossed.empty(); Spend()) {
      const Edge edge = crossed.front();
      crossed.pop_front();
      const Segment diagonal{Apex(edge), Apex(Twin(edge)), false};
      if (AreOpposite(SideOf(diagonal, From(edge)), SideOf(diagonal, To(edge)))) Flip(edge);
      if (AreOpposite(SideOf(segment, From(edge)), SideOf(segment, To(edge)))) {
        crossed.push_back(edge);
      } else if (!crossed.empty()) {
        // Its neighbour may be free now. Without this a fan would take a round for each edge.
        crossed.push_front(crossed.back());
        crossed.pop_back();
      }
    }
  }

  // A crossing is rarely a lattice site, so both lines are led anew through a vertex close to it.
  // That lies in the box of each: the pieces get more while their extent stays, so this must end.
  void MeetAtCrossing(const Segment& segment, Edge edge) {
    Spend(kStepsPerCrossing);
    const Segment fixed{From(edge), To(edge), std::exchange(MarkOf(edge), {}).isBoundary};
    const uint32_t meeting = MeetingVertex(segment, fixed, edge);
    for (const Segment& line : {segment, fixed}) {
      pending_.push_back({meeting, line.to, line.isBoundary});
      pending_.push_back({line.from, meeting, line.isBoundary});
    }
  }

  uint32_t MeetingVertex(const Segment& segment, const Segment& fixed, Edge hint) {
    // Lines that almost coincide are merged. New vertices would only make them cross again.
    for (const auto& [line, other] : {std::pair{segment, fixed}, {fixed, segment}})
      for (uint32_t end : {other.from, other.to})
        if (IsAlmostBetween(At(line.from), At(line.to), At(end))) return end;

    const double before = SideOf(segment, fixed.from), after = SideOf(segment, fixed.to);
    const double share = before / (before - after);
    const Vertex a = vertices_[fixed.from], b = vertices_[fixed.to];
    return Insert({Lerp(a.point.x, b.point.x, share), Lerp(a.point.y, b.point.y, share)},
                  {std::llround(Lerp(a.site.x, b.site.x, share)),
                   std::llround(Lerp(a.site.y, b.site.y, share))},
                  hint);
  }

  cadcam::zx3dBoundingBox bounds_;
  std::vector<uint32_t> vertexOfPoint_;
  std::vector<Vertex> vertices_;
  std::vector<Link> edges_;
  std::vector<Mark> marks_;
  std::vector<Edge> suspects_;    // edges that may no longer be Delaunay
  std::vector<Segment> pending_;  // between vertices, and not yet made of edges
  std::minstd_rand random_;
  size_t steps_ = 0;
};

}  // namespace

Triangulation Triangulate(const std::vector<zxPoint2d>& points,
                          const std::vector<Segment>& segments) {
  Triangulator triangulator(points);
  for (const Segment& segment : segments) triangulator.Add(segment);
  return triangulator.TakeInside();
}

}  // namespace tessellation
