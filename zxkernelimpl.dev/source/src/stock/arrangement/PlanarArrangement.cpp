#include "stock/arrangement/PlanarArrangement.h"

#include <algorithm>
#include <utility>

using namespace arrangement;

namespace {

// Beyond this many tolerances from the origin, too few digits are left to tell vertices apart.
constexpr double kFarthest = 1e11;

// Every round may move an edge by its snapping distance. So after the first few the distance is
// halved each time, which bounds how far an edge can drift and lets a tangle come to rest.
constexpr int kRoundsAtFullTolerance = 3;
constexpr int kMostHalvings = 6;
constexpr int kMostRounds = 100;

// In pseudo-angles.
constexpr int kHalfTurn = 2;

}  // namespace

std::atomic<uint32_t> PlanarArrangement::GenerationCounter = 0;

int32_t PlanarArrangement::AddPoint(Point point, Origin origin) {
  vertices.push_back({point, -1, origin});
  return static_cast<int32_t>(vertices.size() - 1);
}

uint32_t PlanarArrangement::AddEdge(int32_t a, int32_t b, bool* swapped) {
  const uint32_t index = AppendEdge({.start = a, .end = b, .centre = {}});
  if (index != kNone && swapped != nullptr) *swapped = edges[index].start != a;
  return index;
}

uint32_t PlanarArrangement::AddCurveEdge(int32_t a, int32_t b, Point centre, bool split,
                                         EdgeKind kind) {
  const Point from = vertices[a], to = vertices[b];
  // The sagitta is that of the minor arc, and says nothing about one that goes the long way round.
  const bool isMinor = !split || Cross(from - centre, to - centre) > 0;
  if (isMinor && Sagitta(from, to, centre) < tolerance) return AddEdge(a, b);
  if (split) return SplitArcMonotone(a, b, centre);
  return AppendEdge({.kind = kind, .start = a, .end = b, .centre = centre});
}

// The arc is cut at each leftmost and rightmost point of its circle that it passes.
uint32_t PlanarArrangement::SplitArcMonotone(int32_t a, int32_t b, Point centre) {
  const double radius = Length(vertices[a] - centre);
  const double firstAngle = PseudoAngle(vertices[a] - centre);
  const double lastAngle = PseudoAngle(vertices[b] - centre, firstAngle);

  uint32_t last = kNone;
  int32_t from = a;
  for (int half = static_cast<int>(firstAngle) / kHalfTurn; half * kHalfTurn < lastAngle; ++half) {
    const bool upper = half % 2 == 0;
    const bool goesOn = (half + 1) * kHalfTurn < lastAngle;
    const int32_t to = goesOn ? AddVertex(centre.x + (upper ? -radius : radius), centre.y) : b;
    if (!Within(vertices[from], vertices[to], tolerance * std::sqrt(0.5))) {
      const EdgeKind kind = upper ? EdgeKind::UpperArc : EdgeKind::LowerArc;
      last = AppendEdge({.kind = kind, .start = from, .end = to, .centre = centre});
    }
    from = to;
  }
  return last;
}

uint32_t PlanarArrangement::AppendEdge(Edge edge) {
  if (Point(vertices[edge.start]) == vertices[edge.end]) return kNone;
  Orient(edge);
  UpdateEdgeBox(edge);
  edges.push_back(edge);
  return static_cast<uint32_t>(edges.size() - 1);
}

// The new piece is a copy, so it has the multiplicity and the sources of the whole.
uint32_t PlanarArrangement::CutEdge(uint32_t index, int32_t vertex) {
  edges[index].disturbed = true;
  Edge piece = edges[index];
  piece.start = vertex;
  edges[index].end = vertex;
  Orient(edges[index]);
  return AppendEdge(piece);
}

void PlanarArrangement::Orient(Edge& edge) const {
  if (Point(vertices[edge.end]) < vertices[edge.start]) std::swap(edge.start, edge.end);
}

void PlanarArrangement::UpdateEdgeBox(Edge& edge) const {
  const Curve curve = CurveOf(edge);
  const auto& [kind, start, end, centre] = curve;
  double low = std::min(start.y, end.y), high = std::max(start.y, end.y);
  if (!curve.IsLine() && start.x <= centre.x && centre.x <= end.x) {
    if (kind == EdgeKind::LowerArc) low = std::min(low, centre.y - curve.Radius());
    if (kind == EdgeKind::UpperArc) high = std::max(high, centre.y + curve.Radius());
  }
  const double margin = 2 * tolerance;
  edge.minX = start.x - margin;
  edge.minY = low - margin;
  edge.maxX = end.x + margin;
  edge.maxY = high + margin;
}

// Fits an arc to ends that have moved.
void PlanarArrangement::FixArcCentre(Edge& edge) const {
  if (edge.kind == EdgeKind::Line) return;
  const Point start = vertices[edge.start], end = vertices[edge.end];
  const bool upper = edge.kind == EdgeKind::UpperArc;
  edge.centre.y =
      upper ? std::min({edge.centre.y, start.y, end.y}) : std::max({edge.centre.y, start.y, end.y});
  edge.centre = ArcCentreOnBisector(start, end, edge.centre, upper);
}

void PlanarArrangement::Compute() {
  if (computed) return;
  generationId = static_cast<int32_t>(GenerationCounter++);
  generationIds.insert(generationId);
  Sweep();
  computed = true;
  Assemble();
}

void PlanarArrangement::Sweep() {
  RequireTractableCoordinates();
  for (int round = 0;; ++round) {
    if (round == kMostRounds) throw Intractable("The edges do not come to rest.");
    const int halvings = std::clamp(round - kRoundsAtFullTolerance + 1, 0, kMostHalvings);
    const double distance = std::ldexp(tolerance, -halvings);
    CleanEdges();
    if (!RunSnappingPass(distance) && !RunIntersectionPass(distance)) break;
  }
  for (HalfEdge h = 0; h < 2 * edges.size(); ++h) LinkHalfEdge(h);
  BuildFaces();
}

void PlanarArrangement::RequireTractableCoordinates() const {
  const auto isFar = [limit = kFarthest * tolerance](Point point) {
    return !(std::abs(point.x) < limit && std::abs(point.y) < limit);
  };
  if (std::ranges::any_of(vertices, isFar) || std::ranges::any_of(edges, isFar, &Edge::centre))
    throw Intractable("A coordinate is too large.");
}

PlanarArrangement PlanarArrangement::Overlay(std::span<const PlanarArrangement> sources) {
  if (sources.empty()) return {};
  PlanarArrangement overlay(sources.front().tolerance);
  for (const PlanarArrangement& source : sources) overlay.AddSource(source);
  overlay.Compute();
  return overlay;
}

void PlanarArrangement::AddSource(const PlanarArrangement& source) {
  const auto sourceIndex = static_cast<uint32_t>(sourceFaces_.size());
  const auto offset = static_cast<int32_t>(vertices.size());
  sourceFaces_.push_back(source.faces);
  generationIds.insert(source.generationIds.begin(), source.generationIds.end());
  for (const Vertex& vertex : source.vertices) AddVertex(vertex.x, vertex.y);

  for (const Edge& edge : source.edges) {
    AppendEdge({.kind = edge.kind,
                .start = edge.start + offset,
                .end = edge.end + offset,
                .centre = edge.centre,
                .source = static_cast<int32_t>(sourceEdges_.size()),
                .multiplicity = edge.multiplicity});
    sourceEdges_.push_back({sourceIndex, static_cast<uint32_t>(edge.face[0] ^ edge.face[1]), -1});
  }
}

// With some to spare for the cuts, since growing a long list costs more than making them.
void PlanarArrangement::Reserve(size_t count) {
  vertices.reserve(count + count / 4);
  edges.reserve(count + count / 4);
}
