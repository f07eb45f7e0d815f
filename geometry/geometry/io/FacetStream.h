#pragma once

#include <cstdint>

#include "geometry/io/Facets.h"

namespace Vexal {

// Receives a mesh between `begin` and `end`; false asks the producer to stop. Whatever form the
// facets come in, they reach `facetsWithNormals` unless that form is overridden.
class FacetStream {
 public:
  virtual ~FacetStream() = default;

  virtual bool begin() = 0;
  virtual bool unused2() { return true; }
  virtual bool group(uint32_t /*id*/) { return true; }
  // Every index must be below `vertexCount`.
  virtual bool indexedFacets(const Vertex* vertices, uint32_t vertexCount,
                             const IndexTriple* triples, uint64_t count);
  virtual bool facets(const Facet* facets, uint64_t count);
  virtual bool facetsWithNormals(const FacetWithNormals* facets, uint64_t count) = 0;
  virtual bool doubleFacetsWithNormals(const DoubleFacetWithNormals* facets, uint64_t count);
  virtual bool unused8() { return true; }
  virtual bool unused9() { return true; }
  virtual bool faceId(uint32_t /*id*/) { return true; }
  virtual bool end() = 0;
};

// Receives a mesh whose facets have colours.
class ColorFacetStream {
 public:
  virtual ~ColorFacetStream() = default;

  virtual bool begin() = 0;
  virtual bool unused2() { return true; }
  virtual bool colorFacets(const ColorFacet* facets, uint64_t count) = 0;
  virtual bool doubleColorFacets(const DoubleColorFacet* facets, uint64_t count) = 0;
  virtual bool unused5() { return true; }
  virtual bool unused6() { return true; }
  virtual bool end() = 0;
};

}  // namespace Vexal
