#include "geometry/io/FacetStream.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Vexal {
namespace {

constexpr uint64_t kBatchSize = 1024;

// Records are filled in place: building one aside and copying it takes as long as all the rest.
// A degenerate facet keeps its zero normal.
inline void fill(FacetWithNormals& record, const Vertex& p1, const Vertex& p2, const Vertex& p3) {
  Vertex normal = cross(p2 - p1, p3 - p1);
  if (const float length = std::sqrt(dot(normal, normal)); length > 0)
    normal = normal * (1 / length);
  record = {{{normal, p1}, {normal, p2}, {normal, p3}}};
}

void fill(FacetWithNormals& record, const Facet& facet) {
  fill(record, facet[0], facet[1], facet[2]);
}

void fill(FacetWithNormals& record, const DoubleFacetWithNormals& facet) {
  for (size_t i = 0; i < 3; ++i)
    record[i] = {convert<float>(facet[i].normal), convert<float>(facet[i].position)};
}

template <class Source>
bool deliverInBatches(FacetStream& stream, const Source* facets, uint64_t count) {
  FacetWithNormals batch[kBatchSize];
  for (uint64_t first = 0; first < count; first += kBatchSize) {
    const uint64_t size = std::min(count - first, kBatchSize);
    for (uint64_t i = 0; i < size; ++i) fill(batch[i], facets[first + i]);
    if (!stream.facetsWithNormals(batch, size)) return false;
  }
  return true;
}

}  // namespace

bool FacetStream::indexedFacets(const Vertex* vertices, uint32_t, const IndexTriple* triples,
                                uint64_t count) {
  FacetWithNormals few[kBatchSize];
  std::unique_ptr<FacetWithNormals[]> many;
  if (count > kBatchSize) many = std::make_unique_for_overwrite<FacetWithNormals[]>(count);
  FacetWithNormals* records = many ? many.get() : few;
  for (uint64_t i = 0; i < count; ++i) {
    const auto [a, b, c] = triples[i];
    fill(records[i], vertices[a], vertices[b], vertices[c]);
  }
  return facetsWithNormals(records, count);
}

bool FacetStream::facets(const Facet* facets, uint64_t count) {
  return deliverInBatches(*this, facets, count);
}

bool FacetStream::doubleFacetsWithNormals(const DoubleFacetWithNormals* facets, uint64_t count) {
  return deliverInBatches(*this, facets, count);
}

}  // namespace Vexal
