#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <set>
#include <span>
#include <stdexcept>
#include <vector>

#include "stock/arrangement/Primitives.h"

// Lines and arcs, made into a subdivision of the plane: points within a tolerance are merged, edges
// are cut where they cross or pass a vertex, identical edges become one, and what lies between them
// are faces with holes. Add vertices and edges, compute, and read the three lists.
//
// The stages are Snapping, Intersection, Linking and Faces, each in the file of that name. Snapping
// moves edges, which can make new crossings, and a crossing is a new vertex that may have to snap.
// So the two are repeated until neither finds anything to do. The faces are thus built only on
// edges that are known not to cross and on vertices known to stand clear, where no geometric
// decision is a close one.
class PlanarArrangement {
 public:
  using Point = arrangement::Point;
  using EdgeKind = arrangement::EdgeKind;

  // An edge's index times two, plus 1 when it runs from its end to its start.
  using HalfEdge = uint32_t;
  // A face's index in the upper half, the generation id of its arrangement in the lower.
  using FaceTag = uint64_t;
  // For an edge or a half-edge.
  static constexpr uint32_t kNone = 0xFFFFFFFF;

  static constexpr HalfEdge Twin(HalfEdge h) { return h ^ 1; }
  static constexpr FaceTag MakeTag(uint32_t face, int32_t generation) {
    return uint64_t{face} << 32 | static_cast<uint32_t>(generation);
  }

  // Thrown rather than give faces that might be wrong: for coordinates too large for the tolerance
  // to mean anything, for a million crossings, or for edges that do not come to rest.
  struct Intractable : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // How a vertex arose, which decides its weight when its cluster is merged.
  enum class Origin : uint32_t {
    Given = 0,
    Snapped = 1,
    OnlyFoot = 2,
    OneOfSeveralFeet = 3,
    MeanOfFeet = 4
  };

  struct Vertex : Point {
    int32_t cluster = -1;
    Origin origin = Origin::Given;
    // For a vertex at which an edge starts: the edge straight below it, or -1.
    int32_t edgeBelow = -1;
    // The first of the half-edges that arrive here, anticlockwise from straight above.
    HalfEdge fan = kNone;
  };

  struct Edge {
    EdgeKind kind = EdgeKind::Line;
    // The start precedes the end.
    int32_t start = 0;
    int32_t end = 0;
    // Added, cut or moved since the last snapping pass began.
    bool disturbed = true;
    Point centre;
    // For each of the two half-edges: the one that follows it, and the face on its right.
    std::array<HalfEdge, 2> next{kNone, kNone};
    std::array<int32_t, 2> face{-1, -1};
    // In an overlay: the first of the source edges that run here, or -1.
    int32_t source = -1;
    uint32_t multiplicity = 1;
    // The bounding box, grown by twice the tolerance.
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
  };

  // A loop is given by its half-edge that arrives at its lowest vertex. The outer loop runs
  // clockwise and the holes anticlockwise.
  struct Face {
    HalfEdge outer = kNone;
    std::vector<HalfEdge> holes;
    // In ascending order: this face and, in an overlay, the face of each source that contains it.
    std::vector<FaceTag> tags;
    // The fewest edges, counted with their multiplicity, between this face and the unbounded one.
    uint64_t depth = ~uint64_t{0};
  };

  PlanarArrangement() = default;
  explicit PlanarArrangement(double mergeTolerance) : tolerance(mergeTolerance) {}

  int32_t AddVertex(double x, double y) { return AddPoint({x, y}, Origin::Given); }
  int32_t AddPoint(Point point, Origin origin);
  // Adds nothing, and returns kNone, for two vertices in one place.
  uint32_t AddEdge(int32_t a, int32_t b, bool* swapped = nullptr);
  // With `split`, the anticlockwise arc from a to b, cut into x-monotone pieces; without, one such
  // piece of the given kind. An arc flatter than the tolerance is a line. Returns the last edge.
  uint32_t AddCurveEdge(int32_t a, int32_t b, Point centre, bool split, EdgeKind kind);

  // Only the first call does the work.
  void Compute();
  // The computed subdivision by all the edges of the computed sources.
  static PlanarArrangement Overlay(std::span<const PlanarArrangement> sources);
  // Builds an overlay from one source at a time, so that they need not all be in memory at once.
  void AddSource(const PlanarArrangement& source);
  // Room for this many vertices and edges.
  void Reserve(size_t count);

  HalfEdge Next(HalfEdge h) const { return edges[h / 2].next[h % 2]; }
  int32_t FaceOf(HalfEdge h) const { return edges[h / 2].face[h % 2]; }
  const Vertex& Arrival(HalfEdge h) const { return vertices[ArrivalIndex(h)]; }
  arrangement::Curve CurveOf(const Edge& edge) const {
    return {edge.kind, vertices[edge.start], vertices[edge.end], edge.centre};
  }
  void ForEachInLoop(HalfEdge first, const auto& visit) const {
    HalfEdge h = first;
    do {
      visit(h);
      h = Next(h);
    } while (h != first);
  }

  std::vector<Vertex> vertices;
  std::vector<Edge> edges;
  // Face 0 is the unbounded one.
  std::vector<Face> faces;
  // The arrangement's own id and, in an overlay, those of all its sources.
  std::set<int32_t> generationIds;
  bool computed = false;
  int32_t generationId = -1;
  double tolerance = -1.0;

 private:
  class SnappingPass;
  class IntersectionPass;

  // An edge of a source, in a list of those that run along one edge of the overlay. Crossing it
  // changes the index of the source's face by an exclusive or with the step. Unlike a pair of faces
  // on its sides, a step stays true however the edge is cut, turned round or merged with others.
  struct SourceEdge {
    uint32_t source;
    uint32_t faceStep;
    int32_t next;
  };

  static std::atomic<uint32_t> GenerationCounter;

  // PlanarArrangement.cpp
  void Sweep();
  void RequireTractableCoordinates() const;
  uint32_t AppendEdge(Edge edge);
  // The edge keeps the piece at its start, and the other one is returned; kNone if it has no
  // length.
  uint32_t CutEdge(uint32_t index, int32_t vertex);
  void Orient(Edge& edge) const;
  void UpdateEdgeBox(Edge& edge) const;
  void FixArcCentre(Edge& edge) const;
  uint32_t SplitArcMonotone(int32_t a, int32_t b, Point centre);
  int32_t ArrivalIndex(HalfEdge h) const {
    return h % 2 == 0 ? edges[h / 2].end : edges[h / 2].start;
  }

  // Snapping.cpp and Intersection.cpp. Each says whether it changed anything.
  bool RunSnappingPass(double distance);
  bool RunIntersectionPass(double distance);

  // Linking.cpp
  void CleanEdges();
  void FlattenShallowArc(Edge& edge) const;
  void SortEdges();
  bool IsDuplicateEdge(const Edge& a, const Edge& b) const;
  void MergeDuplicateSourceTags(Edge& kept, const Edge& duplicate);
  void LinkHalfEdge(HalfEdge h);
  bool OrderHalfEdgesAtVertex(HalfEdge a, HalfEdge b) const;

  // Faces.cpp
  void BuildFaces();
  HalfEdge TraceLoop(HalfEdge first, std::vector<bool>& visited) const;
  bool IsHoleLoop(HalfEdge h) const;
  void CreateFace(HalfEdge outer);
  void AttachHole(HalfEdge hole, int32_t face);
  void AssignLoop(HalfEdge loop, int32_t face);
  void ResolvePendingHoles(std::vector<HalfEdge> holes);
  void CompleteFaceMaps();
  void Assemble();
  // The half-edges that face this face from its neighbours.
  std::vector<HalfEdge> LoopTwins(const Face& face) const;

  std::vector<std::vector<Face>> sourceFaces_;
  std::vector<SourceEdge> sourceEdges_;
};
