#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "geometry/io/Facets.h"

namespace Vexal {

// Turns plain facets into shared vertices and indices. It keeps its storage between calls.
class VertexMerger {
 public:
  // Few enough for 16-bit indices even when no corner is shared.
  static constexpr uint32_t kMaximumFacets = 16384;

  // Sorts the corners by x, y and z, and merges each into the vertex before it when it is within
  // the tolerance. A corner with a NaN coordinate never merges.
  void merge(std::span<const Facet> facets, double tolerance);

  const std::vector<Vertex>& getVertices() const { return vertices_; }
  const std::vector<IndexTriple>& getTriples() const { return triples_; }

 private:
  std::vector<uint32_t> order_;
  std::vector<Vertex> vertices_;
  std::vector<IndexTriple> triples_;
};

}  // namespace Vexal
