#include "geometry/io/VertexMerger.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Vexal {
namespace {

// NaN comes after every number, because a sort needs an order that is total.
bool isBefore(float a, float b) { return a < b || (std::isnan(b) && !std::isnan(a)); }

bool isBefore(const Vertex& a, const Vertex& b) {
  for (const auto axis : {&Vertex::x, &Vertex::y, &Vertex::z}) {
    if (isBefore(a.*axis, b.*axis)) return true;
    if (isBefore(b.*axis, a.*axis)) return false;
  }
  return false;
}

}  // namespace

void VertexMerger::merge(std::span<const Facet> facets, double tolerance) {
  const auto cornerAt = [&](uint32_t number) -> const Vertex& {
    return facets[number / 3][number % 3];
  };
  const auto limit = static_cast<float>(tolerance * tolerance);
  const auto merges = [&](const Vertex& a, const Vertex& b) {
    return a == b || (tolerance > 0 && dot(a - b, a - b) <= limit);
  };

  order_.resize(3 * facets.size());
  std::iota(order_.begin(), order_.end(), 0);
  std::ranges::sort(order_,
                    [&](uint32_t a, uint32_t b) { return isBefore(cornerAt(a), cornerAt(b)); });

  vertices_.clear();
  triples_.resize(facets.size());
  for (const uint32_t number : order_) {
    const Vertex& corner = cornerAt(number);
    if (vertices_.empty() || !merges(corner, vertices_.back())) vertices_.push_back(corner);
    triples_[number / 3][number % 3] = static_cast<uint16_t>(vertices_.size() - 1);
  }
}

}  // namespace Vexal
