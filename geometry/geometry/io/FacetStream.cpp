#include "geometry/io/FacetStream.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Vexal {
namespace {

constexpr uint64_t kBatchSize = 1024;

// A degenerate facet keeps its zero normal.
FacetWithNormals withNormals(const Facet& facet) {
  const auto& [p1, p2, p3] = facet;
  Vertex normal = cross(p2 - p1, p3 - p1);
  if (const float length = std::sqrt(dot(normal, normal)); length > 0)
    normal = normal * (1 / length);
  return {{{normal, p1}, {normal, p2}, {normal, p3}}};
}

FacetWithNormals narrowed(const DoubleFacetWithNormals& facet) {
  FacetWithNormals result;
  for (size_t i = 0; i < 3; ++i)
    result[i] = {convert<float>(facet[i].normal), convert<float>(facet[i].position)};
  return result;
}

template <class Record, class Convert>
bool deliverInBatches(FacetStream& stream, const Record* records, uint64_t count, Convert convert) {
  FacetWithNormals batch[kBatchSize];
  for (uint64_t first = 0; first < count; first += kBatchSize) {
    const uint64_t size = std::min(count - first, kBatchSize);
    std::transform(records + first, records + first + size, batch, convert);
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
  std::transform(triples, triples + count, records, [&](const IndexTriple& triple) {
    return withNormals({vertices[triple[0]], vertices[triple[1]], vertices[triple[2]]});
  });
  return facetsWithNormals(records, count);
}

bool FacetStream::facets(const Facet* facets, uint64_t count) {
  return deliverInBatches(*this, facets, count, withNormals);
}

bool FacetStream::doubleFacetsWithNormals(const DoubleFacetWithNormals* facets, uint64_t count) {
  return deliverInBatches(*this, facets, count, narrowed);
}

}  // namespace Vexal
